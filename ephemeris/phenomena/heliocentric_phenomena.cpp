#include "ephemeris/phenomena/heliocentric_phenomena.h"
#include "ephemeris/moon/moon_report_text.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/positions/theory_coverage.h"
#include "ephemeris/phenomena/new_year.h"

#include "core/engine/position_engine.h"
#include "core/math/units.h"
#include "core/text/date_format.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

const int HeliocentricColumnOrders[4][6] = {
    {0, 2, 4, 3, 5, 1},
    {0, 4, 5, 3, 1, 2},
    {0, 5, 1, 3, 2, 4},
    {0, 1, 2, 3, 4, 5},
};

const std::string BlankEventText(13, ' ');

namespace {

constexpr int FirstDataRow = 3;
// The refinements stop at a step of 0.04 day; this many steps at most.
constexpr int MaxRefinementSteps = 50;
constexpr double StepLimit = 0.04;

const char* const KindHeadings[6][2] = {
    {"    ", "Perihelion"}, {"Ascending", "Node"},  {"Greatest", "Lat. N"},
    {" ", "Aphelion"},      {"Descending", "Node"}, {"Greatest", "Lat. S"},
};

// Pluto's passages of 1732 to 2087, in the order of its two rows:
// aphelion, ascending node, greatest northern latitude, perihelion,
// descending node, greatest southern latitude (0: no event).
constexpr double PlutoApsides[12] = {
    0, 0, 2353760.69876, 2357185.071193, 2367892.459806, 2393076.817686,
    2402755.019606, 2426228.557388, 2444273.990981, 2447774.499772, 2458416.046324, 2483647.456046,
};
constexpr int PlutoColumnKinds[6] = {3, 1, 2, 0, 4, 5};

// The angle brought into (-pi, pi].
double Centred(double a)
{
    a = std::remainder(a, TwoPi);
    return a <= -Pi ? a + TwoPi : a;
}

// The true anomaly of the mean anomaly M (Kepler's equation by Newton).
double TrueAnomaly(double M, double e)
{
    double E = e < 0.8 ? M : Pi;
    for (int i = 0; i < 50; ++i) {
        const double step = (E - e * std::sin(E) - M) / (1.0 - e * std::cos(E));
        E -= step;
        if (std::fabs(step) < 1e-12)
            break;
    }
    return 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(E / 2.0), std::sqrt(1.0 - e) * std::cos(E / 2.0));
}

// The days a search consulted the position engine on, and whether one of
// them had no position.
struct SearchReach {
    double first = DBL_MAX;
    double last = -DBL_MAX;
    bool failed = false;

    void Consulted(double jd, bool isVoid)
    {
        first = std::min(first, jd);
        last = std::max(last, jd);
        failed = failed || isVoid;
    }
};

OrbitalElements ElementsAt(double jd, SearchReach& reach)
{
    OrbitalElements elements;
    const bool isVoid = OsculatingElements(jd, PhenomenaBody, elements, "O0");
    reach.Consulted(jd, isVoid);
    if (isVoid)
        elements.meanMotion = 0.0;
    return elements;
}

// The body's node passage by Newton steps on its height above the J2000
// ecliptic.
double RefineNode(double t, SearchReach& reach)
{
    for (int i = 0; i < MaxRefinementSteps; ++i) {
        double state[8];
        const bool isVoid =
            ComputeBodyState(InstantFromJD(TimeScaleTT, t), PhenomenaBody, SunId, "0E00", state);
        reach.Consulted(t, isVoid);
        if (isVoid || state[5] == 0.0)
            return t;
        const double step = state[2] / state[5];
        t -= step;
        if (std::fabs(step) <= StepLimit)
            break;
    }
    return t;
}

// The greatest latitude: the argument of latitude brought to target.
double RefineGreatestLatitude(double t, double target, SearchReach& reach)
{
    for (int i = 0; i < MaxRefinementSteps; ++i) {
        const OrbitalElements el = ElementsAt(t, reach);
        if (el.meanMotion <= 0.0)
            return t;
        const double u = el.perihelion + TrueAnomaly(el.meanAnomaly, el.e);
        const double m = Centred(target - u);
        const double s = std::sqrt((1.0 - el.e) / (1.0 + el.e));
        const double c = std::cos(m / 2.0);
        const double y = s * std::tan(m / 2.0);
        const double E = 2.0 * std::atan(y);
        const double step = m * s * (1.0 - el.e * std::cos(E)) / ((1.0 + y * y) * c * c * el.meanMotion);
        t += step;
        if (std::fabs(step) <= StepLimit)
            break;
    }
    return t;
}

// The apsis near T (the aphelion when aphelion, else the perihelion) by
// steps on the mean anomaly of the elements at T, which are left in el.
double RefineApsis(double T, bool aphelion, OrbitalElements& el, SearchReach& reach)
{
    for (int i = 0; i < MaxRefinementSteps; ++i) {
        el = ElementsAt(T, reach);
        if (el.meanMotion <= 0.0)
            return T;
        double step = 0.0;
        if (aphelion) {
            step = (Pi - el.meanAnomaly) / el.meanMotion;
        } else {
            const double M = el.meanAnomaly > Pi ? el.meanAnomaly - TwoPi : el.meanAnomaly;
            step = -M / el.meanMotion;
        }
        T += step;
        if (std::fabs(step) <= StepLimit)
            break;
    }
    return T;
}

void WriteHeadings(WorksheetWriter& writer, const int kinds[6])
{
    for (int col = 0; col < 6; ++col) {
        writer.WriteStyledCell(col, 1, PresetStyle::Heading, KindHeadings[kinds[col]][0]);
        writer.WriteStyledCell(col, 2, PresetStyle::Heading, KindHeadings[kinds[col]][1]);
    }
}

int Quadrant(double omega)
{
    if (omega < Pi / 2.0)
        return 0;
    if (omega < Pi)
        return 1;
    if (omega < 1.5 * Pi)
        return 2;
    return 3;
}

double PassageAfterApsis(bool afterAphelion, double x, const OrbitalElements& el, int kind,
                         SearchReach& reach)
{
    double nu = -el.perihelion;
    if (kind == PassageGreatestLatitudeNorth)
        nu = Pi / 2.0 - el.perihelion;
    else if (kind == PassageDescendingNode)
        nu = Pi - el.perihelion;
    else if (kind == PassageGreatestLatitudeSouth)
        nu = 1.5 * Pi - el.perihelion;
    const double E = 2.0 * std::atan(std::sqrt((1.0 - el.e) / (1.0 + el.e)) * std::tan(nu / 2.0));
    const double M = ReduceAnomaly(E - el.e * std::sin(E));
    const double t = afterAphelion ? x + (M - Pi) / el.meanMotion : x + M / el.meanMotion;

    if ((kind == PassageAscendingNode || kind == PassageDescendingNode) && PhenomenaBody > 400)
        return RefineNode(t, reach);
    if ((kind == PassageGreatestLatitudeNorth || kind == PassageGreatestLatitudeSouth) && PhenomenaBody > 300)
        return RefineGreatestLatitude(t, kind == PassageGreatestLatitudeNorth ? Pi / 2.0 : 1.5 * Pi, reach);
    return t;
}

// The rows of the table, six passages each, 0 for a blank cell; a first
// row that would be all blank is dropped and the rows go on from the next
// revolution, so that the table holds `count` revolutions from the first
// passages after jd0.
class PassageRows {
public:
    PassageRows(int count, double jd0) : count_(count), jd0_(jd0) { }

    bool Full() const { return static_cast<int>(rows_.size()) >= count_ && current_.empty(); }
    int Rows() const { return static_cast<int>(rows_.size()); }
    void Add(double jd)
    {
        current_.push_back(jd);
        if (current_.size() < 6)
            return;
        const bool blank =
            std::all_of(current_.begin(), current_.end(), [](double cell) { return cell == 0.0; });
        if (!(rows_.empty() && blank))
            rows_.push_back(current_);
        current_.clear();
    }
    // A passage before the first date is a blank cell.
    void AddFrom(double jd) { Add(jd >= jd0_ ? jd : 0.0); }
    std::vector<double> Cells() const
    {
        std::vector<double> cells;
        for (const std::vector<double>& row : rows_)
            cells.insert(cells.end(), row.begin(), row.end());
        return cells;
    }

private:
    int count_;
    double jd0_;
    std::vector<std::vector<double>> rows_;
    std::vector<double> current_;
};

} // namespace

double ApsisOrAnglePassage(bool afterAphelion, double x, const OrbitalElements& el, int kind)
{
    SearchReach reach;
    return PassageAfterApsis(afterAphelion, x, el, kind, reach);
}

HeliocentricPassages FindHeliocentricPassages(int firstYear, int count,
                                              const std::function<bool(int done, int rows)>& goesOn)
{
    count = std::max(count, 1);
    HeliocentricPassages out;
    if (PhenomenaBody == PlutoId) {
        out.kinds.assign(std::begin(PlutoColumnKinds), std::end(PlutoColumnKinds));
        out.cells.assign(std::begin(PlutoApsides), std::end(PlutoApsides));
        return out;
    }
    SearchReach reach;
    const double jd0 = NewYearJdTT(firstYear);
    OrbitalElements el = ElementsAt(jd0, reach);
    const int* order = HeliocentricColumnOrders[Quadrant(el.perihelion)];
    out.kinds.assign(order, order + 6);
    PassageRows rows(count, jd0);
    if (el.meanMotion > 0.0) {
        double Ta = 0.0;
        double Tp = 0.0;
        bool afterAphelion = false;
        if (el.meanAnomaly >= Pi) {
            Ta = RefineApsis(jd0 - (el.meanAnomaly - Pi) / el.meanMotion, true, el, reach);
            for (int i = 0; i < 4; ++i)
                rows.Add(0.0);
            afterAphelion = true;
        } else {
            Tp = RefineApsis(jd0 - el.meanAnomaly / el.meanMotion, false, el, reach);
            rows.Add(0.0);
        }
        // Each round: the rest of a revolution from its perihelion (or
        // from the aphelion the first time), then the next perihelion. A
        // day without positions ends the search.
        for (int rounds = 0; rounds < count + 2 && !reach.failed; ++rounds) {
            if (goesOn && !goesOn(rows.Rows(), count))
                break;
            if (!afterAphelion) {
                rows.AddFrom(PassageAfterApsis(false, Tp, el, order[1], reach));
                rows.AddFrom(PassageAfterApsis(false, Tp, el, order[2], reach));
                Ta = RefineApsis(Tp + Pi / el.meanMotion, true, el, reach);
                rows.AddFrom(Ta);
            }
            afterAphelion = false;
            rows.AddFrom(PassageAfterApsis(true, Ta, el, order[4], reach));
            rows.AddFrom(PassageAfterApsis(true, Ta, el, order[5], reach));
            if (rows.Full())
                break;
            Tp = RefineApsis(Ta + Pi / el.meanMotion, false, el, reach);
            rows.AddFrom(Tp);
        }
    }
    out.cells = rows.Cells();
    // The dates shown belong to the reach too, computed or not.
    for (double jd : out.cells) {
        if (jd != 0.0)
            reach.Consulted(jd, false);
    }
    if (TakesStateFromTheory(PhenomenaBody))
        out.reach = JdSpan {reach.first, reach.last};
    return out;
}

void WriteEventCell(WorksheetWriter& writer, int& rowCount, int& column, int& row, double jd)
{
    if (jd == 0.0) {
        writer.WriteStyledCell(column, row, PresetStyle::Plain, BlankEventText, BlankEventText);
    } else {
        writer.WriteStyledCell(column, row, PresetStyle::Plain,
                               FormatDate("%Y %text3M %D %hm", InstantFromJD(TimeScaleTT, jd)), PrintfText("%.5f", jd));
    }
    if (++column <= 5)
        return;
    column = 0;
    if (++row == rowCount)
        writer.SetRowCount(++rowCount);
}

void WriteHeliocentricPassages(WorksheetWriter& writer, const HeliocentricPassages& passages, int count)
{
    count = std::max(count, 1);
    // Cancelled: the revolutions found so far.
    if (writer.RunCancelled())
        count = std::clamp(static_cast<int>(passages.cells.size() / 6), 1, count);
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 6, count + FirstDataRow);
    SetTitleLine(writer, "<<>>" + PhenomenaTitle, 0);
    WriteHeadings(writer, passages.kinds.data());
    int rowCount = count + FirstDataRow;
    int column = 0;
    int row = FirstDataRow;
    for (double jd : passages.cells)
        WriteEventCell(writer, rowCount, column, row, jd);
    writer.SetRowCount(--rowCount);
}

void WriteHeliocentricPhenomena(WorksheetWriter& writer, int firstYear, int count)
{
    WriteHeliocentricPassages(
        writer, FindHeliocentricPassages(firstYear, count, HeliocentricRowsGoOn(writer)), count);
}

std::function<bool(int done, int rows)> HeliocentricRowsGoOn(WorksheetWriter& writer)
{
    return [&writer](int done, int rows) { return RunGoesOn(writer, done, rows); };
}

namespace {

// Neptune's apsides: the perihelion, the largest and smallest distance
// near it, the aphelion and the smallest and largest distance near it.
const char* const NeptuneApsides[19][6] = {
    {" -94 Sep 05", " ", " ", " -11 Jun 24", " ", " "},
    {"  72 Jul 18", " ", " ", " 155 Oct 12", " ", " "},
    {" 229 Apr 30", " 231 Feb 26", " 238 Oct 10", " 311 Aug 05", " 315 May 09", " 321 Apr 15"},
    {" 394 Nov 26", " 398 Jul 25", " 403 Oct 10", " 477 Dec 31", " 481 Aug 20", " 486 Sep 27"},
    {" 561 Jan 20", " 564 Jun 29", " 570 Jan 05", " 643 Mar 26", " 648 Feb 21", " 653 Feb 17"},
    {" 725 Dec 26", " 732 Jan 25", " 735 Jul 18", " 808 Nov 20", " 816 Oct 09", " 817 Jan 24"},
    {" 892 Mar 12", " ", " ", " 975 Mar 07", " 982 Apr 25", " 983 Mar 31"},
    {"1057 Nov 03", "1065 May 25", "1066 Jul 18", "1140 May 11", " ", " "},
    {"1223 Apr 26", " ", " ", "1306 Jul 09", " ", " "},
    {"1389 Aug 10", " ", " ", "1472 May 26", "1464 Nov 01", "1462 Nov 09"},
    {"1545 Jul 03", "1548 Aug 11", "1554 Sep 09", "1637 Aug 26", "1631 Jul 16", "1628 Dec 12"},
    {"1711 Dec 14", "1714 Aug 02", "1720 Aug 17", "1803 Dec 21", "1797 Nov 14", "1794 May 16"},
    {"1876 Aug 28", "1881 Dec 12", "1886 Jul 11", "1959 Jul 14", "1965 Oct 06", "1968 Nov 20"},
    {"2042 Sep 06", "  (many)  ", "   (many)   ", "2125 Dec 01", "2132 Mar 08", "2134 Mar 31"},
    {"2208 Aug 26", "2215 Aug 12", "2217 Mar 25", "2291 Feb 21", "2299 Mar 09", "2300 Mar 30"},
    {"2373 Dec 25", " ", " ", "2457 Jan 21", " ", " "},
    {"2540 May 01", " ", " ", "2623 Apr 09", " ", " "},
    {"2705 Nov 30", " ", " ", "2788 Jul 14", " ", " "},
    {"2871 Oct 05", " ", " ", "2954 Dec 15", " ", " "},
};

// The third string of a Neptune cell: the JD at 0h of its date.
std::string NeptuneExtraText(const std::string& text)
{
    if (text == "  (many)  ")
        return " (many) ";
    if (text == "   (many)   ")
        return " (many)  ";
    int year = 0;
    char month[4] = {};
    int day = 0;
    if (std::sscanf(text.c_str(), "%d %3s %d", &year, month, &day) != 3)
        return " ";
    static const char* const Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        if (std::string(month) == Months[m])
            return PrintfText("%.1f", InstantToJD(InstantFromCalendar(year, m + 1, day, 0, 0, 0.0, TimeScaleTT)));
    }
    return " ";
}

}  // namespace

void WriteNeptuneApsides(WorksheetWriter& writer)
{
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, 6, 22);
    SetTitleLine(writer, "<<>> Neptune - Table of Apsides (-100 to 3000)", 0);
    const char* const top[6] = {"  ", "Near Perihelion", " ", " ", "Near Aphelion", " "};
    const char* const bottom[6] = {"Perihelion", "max dist", "min dist", "Aphelion", "min dist", "max dist"};
    for (int col = 0; col < 6; ++col) {
        writer.WriteStyledCell(col, 1, PresetStyle::Heading, top[col]);
        writer.WriteStyledCell(col, 2, PresetStyle::Heading, bottom[col]);
    }
    writer.MergeCellRange(1, 1, 2, 1);
    writer.MergeCellRange(4, 1, 5, 1);
    for (int i = 0; i < 19 * 6; ++i) {
        const std::string text = NeptuneApsides[i / 6][i % 6];
        writer.WriteStyledCell(i % 6, FirstDataRow + i / 6, PresetStyle::Plain, text, NeptuneExtraText(text));
    }
}
