#include "shell/stations/place_pick.h"

#include "shell/stations/system_zone.h"
#include "core/text/decimal_text.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/show_units.h"
#include "core/text/utf8_text.h"


namespace {

std::string TrimmedRight(const std::string& text)
{
    return std::string(TrimRight(text));
}

// Characters first .. last of the line, counted from 1.
std::string Columns(std::string_view line, size_t first, size_t last)
{
    return CharacterSlice(line, first - 1, last - first + 1);
}

void ApplyZone(const PlacePick& pick, WhereFields& fields)
{
    if (!pick.zone.empty()) {
        if (auto rules = NamedZoneRules(QByteArray::fromStdString(pick.zone), ZoneSource().year())) {
            ApplyPlaceZoneRules(*rules, fields);
            return;
        }
    }
    ZoneFromCountry(fields);
}

} // namespace

void ApplyCityPick(const PlacePick& pick, WhereFields& fields)
{
    fields.comment = pick.parent;
    fields.region = pick.grandparent;
    fields.stationName = TrimmedRight(Columns(pick.line, 1, 31));
    fields.latitudeText = Columns(pick.line, 32, 38);
    fields.longitudeText = Columns(pick.line, 40, 47);
    ApplyZone(pick, fields);
    if (!fields.region.empty())
        fields.comment = fields.region + ", " + pick.parent;
}

void ApplyObservatoryPick(const PlacePick& pick, WhereFields& fields)
{
    const std::string country = TrimmedRight(pick.parent);
    fields.stationName = TrimmedRight(Columns(pick.line, 1, 34));
    fields.comment = country;
    fields.region.clear();
    fields.longitudeText = DegreesAndMinutesText(Columns(pick.line, 67, 76));
    fields.latitudeText = DegreesAndMinutesText(Columns(pick.line, 77, 85));
    ApplyZone(pick, fields);
    fields.comment = TrimmedRight(Columns(pick.line, 35, 66)) + " - " + country;
    fields.altitude = LeadingInt(Columns(pick.line, 86, 89));
}

std::string DegreesAndMinutesText(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    const size_t digits = text.find_first_of("0123456789");
    const std::string_view rest = digits == std::string_view::npos ? std::string_view() : text.substr(digits);
    size_t length = 0;
    const double degrees = LeadingNumber(rest, length);
    const double minutes = LeadingNumber(rest.substr(length));
    const double value = degrees + minutes / 60.0;
    ScopedShowUnits units(true);
    return FormatAngle("dms", AngleFromDecimal(negative ? -value : value));
}
