/*
 * Splits catalogue lines into fields and turns them into bodies that have elements and a state at
 * the common epoch. CatalogueFields picks the column layout for each ASTORB line, or splits a
 * separated line at the separator. The caller reads the number and name, then passes the fields to
 * ReadCatalogueBody, which returns true for a line to skip. For ASTORB and element lines, the
 * elements are turned into a state and carried to the common epoch. For Pos/Vel lines, the state
 * is taken as given and the elements are derived from it.
 */
#include "minorplanets/conversion/catalogue_records.h"

#include "minorplanets/positions/minor_planet_positions.h"

#include "core/text/utf8_text.h"
#include "core/time/calendar.h"
#include "ephemlib/ephemlib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;
// The farthest an ASTORB line's epoch may lie from the common epoch.
constexpr double LargestEpochGapDays = 100.0;

// Indices into the split fields. First (2) is a, and First + 1 to First + 5 hold e, i, node,
// argument of perihelion and mean anomaly.
enum Field { Number = 0, Name = 1, First = 2, H = 8, G = 9, Diameter = 10, Year = 11, Month = 12, Day = 13 };

// An optional field (H, G, diameter): 0 when absent or blank.
std::optional<double> OptionalFieldNumber(const std::vector<std::string>& fields, std::size_t index)
{
    // A missing trailing field counts as blank, so a short separated line still gets H, G and
    // diameter 0. A field holding anything but a number gives nothing, which makes the line bad.
    if (index >= fields.size() || TrimBlanks(fields[index]).empty())
        return 0.0;
    return FieldNumber(fields[index]);
}

std::optional<int> FieldWholeNumber(std::string_view field)
{
    const std::string_view text = TrimBlanks(field);
    int value = 0;
    // For int, from_chars takes a minus sign but not a plus sign, and it reports out-of-range
    // values as an error. The end-pointer test below refuses a partly read field such as "12a".
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsEllipse(const double elements[7])
{
    for (int k = 0; k < 7; ++k)
        if (!std::isfinite(elements[k]))
            return false;
    // A NaN a or e already failed the loop. Here e = 0 is kept, and e = 1 or above is refused.
    return elements[0] > 0.0 && elements[1] >= 0.0 && elements[1] < 1.0;
}

bool AllFinite(const double* values, int count)
{
    for (int k = 0; k < count; ++k)
        if (!std::isfinite(values[k]))
            return false;
    return true;
}

// Whether the positions of the set can be taken from the state: finite,
// away from the Sun's centre, and carried by the two-body step across the
// 100 days around the epoch that count as safe.
bool CanBeCarried(const double state[6], double epoch, double mu)
{
    if (!AllFinite(state, 6) || (state[0] == 0.0 && state[1] == 0.0 && state[2] == 0.0))
        return false;
    double carried[6];
    // This is a trial step from the epoch to 100 days later, and its result is discarded. A
    // nonzero return from UniVar counts as failure.
    return !UniVar(epoch + LargestEpochGapDays, epoch, mu, state, carried);
}

} // namespace

const ColumnRanges& AstorbColumns()
{
    // The ranges follow the Field indices, so entry 2 holds a and entries 11 to 13 hold the epoch
    // date.
    static const ColumnRanges columns = {{1, 5},     {7, 24},    {169, 180}, {158, 167}, {148, 156},
                                         {137, 146}, {126, 135}, {115, 124}, {42, 46},   {48, 52},
                                         {59, 63},   {106, 109}, {110, 111}, {112, 113}, {-1, -1}};
    return columns;
}

const ColumnRanges& CurrentAstorbColumns()
{
    static const ColumnRanges columns = {{1, 6},     {8, 25},    {169, 181}, {159, 168}, {148, 157},
                                         {138, 147}, {127, 136}, {116, 125}, {43, 47},   {49, 53},
                                         {60, 64},   {107, 110}, {111, 112}, {113, 114}, {-1, -1}};
    return columns;
}

bool IsCurrentAstorbRecord(std::string_view line)
{
    // Column 107 is counted from one, hence index 106. In an older record, columns 107 to 113 hold
    // the rest of the year, the month and the day, and column 114 is blank, so its eighth
    // character fails the digit test.
    constexpr std::size_t EpochColumn = 107;
    constexpr std::size_t EpochDigits = 8;
    if (CharacterCount(line) < CurrentAstorbRecordLength)
        return false;
    const std::string epoch = CharacterSlice(line, EpochColumn - 1, EpochDigits);
    return epoch.size() == EpochDigits
        && std::all_of(epoch.begin(), epoch.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::vector<std::string>> CatalogueFields(CatalogueFormat format, std::string_view line,
                                                        char separator)
{
    // Only the line end is dropped, so the ASTORB columns keep their places; blanks around values
    // are left to the field readers.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    std::vector<std::string> fields;
    if (format == CatalogueFormat::Astorb) {
        // A line of 266 characters passes here, but the current-layout test needs 267.
        if (CharacterCount(line) <= AstorbShortestLine)
            return std::nullopt;
        SplitByColumnRanges(IsCurrentAstorbRecord(line) ? CurrentAstorbColumns() : AstorbColumns(), line,
                            fields);
        // More than Day fields are needed so that the epoch's year, month and day can be read by
        // index.
        if (fields.size() <= Day)
            return std::nullopt;
        return fields;
    }
    // At least eight fields are needed: number, name and six values. H, G and diameter may be
    // absent.
    if (SplitAtChar(line, fields, separator) <= SeparatedFewestFields)
        return std::nullopt;
    return fields;
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> FieldNumber(std::string_view field)
{
    std::string_view text = TrimBlanks(field);
    // from_chars for double rejects a leading plus sign, so it is dropped here; a minus sign is
    // read by from_chars itself.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Spelled-out infinity or NaN is refused by the finiteness test, and an overflowing value is
    // refused because from_chars reports it as an error.
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> FieldCatalogueNumber(std::string_view field)
{
    if (TrimBlanks(field).empty())
        return 0;
    const std::optional<int> number = FieldWholeNumber(field);
    if (!number || *number < 0)
        return std::nullopt;
    return number;
}

std::optional<double> AstorbEpoch(const std::vector<std::string>& fields)
{
    if (fields.size() <= Day)
        return std::nullopt;
    const std::optional<int> year = FieldWholeNumber(fields[Year]);
    const std::optional<int> month = FieldWholeNumber(fields[Month]);
    const std::optional<int> day = FieldWholeNumber(fields[Day]);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    const std::int64_t dayNumber = DayNumber(*month, *year, *day);
    // A day past the month's end would carry into the next month.
    if (dayNumber >= DayNumber(*month + 1, *year, 1))
        return std::nullopt;
    // The half day taken off implies DayNumber is the JD at noon of the date, so a day number of
    // 2451545 gives 0h at 2451544.5.
    return static_cast<double>(dayNumber) - 0.5;
}

// Fields are written into the body step by step and the method returns at the first bad value, so
// a true return can leave H, G, diameter or elements already filled.
bool ReadCatalogueBody(CatalogueFormat format, const std::vector<std::string>& fields, double commonEpoch,
                       CatalogueBody& body)
{
    const std::optional<double> h = OptionalFieldNumber(fields, H);
    const std::optional<double> g = OptionalFieldNumber(fields, G);
    const std::optional<double> diameter = OptionalFieldNumber(fields, Diameter);
    // A bad optional field rejects the line; an absent or blank one reads as 0.
    if (!h || !g || !diameter)
        return true;
    body.H = *h;
    body.G = *g;
    body.diameter = *diameter;

    double values[6];
    for (int k = 0; k < 6; ++k) {
        const std::optional<double> value = FieldNumber(fields[First + k]);
        if (!value)
            return true;
        values[k] = *value;
    }
    // The GM depends on body.number, so the caller must set the number before this call.
    const double mu = MinorPlanetGM(body.number);

    // A Pos/Vel line is taken as the J2000 equatorial state at the common epoch itself. It is
    // tested first, and the elements come from an ecliptic copy of it.
    if (format == CatalogueFormat::PosVel) {
        if (!CanBeCarried(values, commonEpoch, mu))
            return true;
        std::copy(values, values + 6, body.state);
        double ecliptic[6];
        std::copy(values, values + 6, ecliptic);
        MinorPlanetEquatorToEcliptic(ecliptic);
        double el[8];
        // Of the eight values Classel fills, the first seven are kept in the order of
        // body.elements. A nonzero return is a failure.
        if (Classel(ecliptic, el, mu))
            return true;
        std::copy(el, el + 7, body.elements);
        body.elementsEpoch = commonEpoch;
        // The line is good only when the derived orbit is an ellipse.
        return !IsEllipse(body.elements);
    }

    // Element lines give a and e as written and the four angles in degrees.
    body.elements[0] = values[0];
    body.elements[1] = values[1];
    for (int k = 2; k < 6; ++k)
        body.elements[k] = values[k] * DegreesToRadians;
    const double a = values[0];
    // Mean motion follows from the third law: for a = 4 AU, n = sqrt(mu) / 8. A non-positive a
    // gives NaN, which IsEllipse then refuses.
    body.elements[6] = a > 0.0 ? std::sqrt(mu / (a * a * a)) : std::numeric_limits<double>::quiet_NaN();
    if (!IsEllipse(body.elements))
        return true;

    // Separated element lines have no epoch of their own, so they are taken at the common epoch;
    // only ASTORB lines bring theirs.
    body.elementsEpoch = commonEpoch;
    if (format == CatalogueFormat::Astorb) {
        const std::optional<double> epoch = AstorbEpoch(fields);
        // Because lines more than 100 days out are refused, the carry below never spans more than
        // 100 days.
        if (!epoch || std::fabs(*epoch - commonEpoch) > LargestEpochGapDays)
            return true;
        body.elementsEpoch = *epoch;
    }
    double state[6];
    if (StateFromElements(body.number, body.elements, state))
        return true;
    // Exact equality, which holds for element lines and for an ASTORB epoch equal to the common
    // one, skips the two-body step.
    if (body.elementsEpoch == commonEpoch) {
        std::copy(state, state + 6, body.state);
    } else if (UniVar(commonEpoch, body.elementsEpoch, mu, state, body.state)) {
        return true;
    }
    // The final check tests the state at the common epoch; Pos/Vel lines were tested before their
    // elements were derived.
    return !CanBeCarried(body.state, commonEpoch, mu);
}
