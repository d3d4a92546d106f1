#include "ephemeris/phenomena/venus_phenomena.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/inner_phenomena_cells.h"
#include "ephemeris/phenomena/mean_phenomena.h"
#include "ephemeris/phenomena/new_year.h"

#include "core/bodies/body_id.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <string>

namespace {

constexpr int Columns = 9;
constexpr int FirstDataRow = 3;
constexpr int EventsPerCycle = 8;
// Synodic cycles per day (1 / 583.921361, Meeus' Table 36.A).
constexpr double CyclesPerDay = 0.0017125593732132706;
constexpr double InferiorEpoch = 2451996.706;
constexpr double SuperiorEpoch = 2451704.746;

const char* const FirstHeadings[Columns] = {"    ", "Greatest", " ", " ", "Inferior", " ", "Greatest", " ", "Superior"};
const char* const SecondHeadings[Columns] = {"Year",        "Angular elong. E", "Brillancy",        "Stationary",
                                             "Conjunction", "Stationary",       "Brillancy",        "Angular elong. W",
                                             "Conjunction"};

double MeanSuperior(double k)
{
    double selector = 0.0;
    return VenusMeanPhenomena(0, selector, k);
}

double MeanInferior(double selector, double k)
{
    return VenusMeanPhenomena(1, selector, k);
}

}  // namespace

std::vector<VenusEvent> FindVenusPhenomena(int firstYear, int yearCount, const InnerPhenomenaRefiner& refiner,
                                           const std::function<bool(double done, double days)>& goesOn)
{
    const double JDs = NewYearJdTT(firstYear);
    const double JDe = NewYearJdTT(firstYear + yearCount + 1);
    const double K = 365.2425 * firstYear + 1721060.0;
    double ks = std::nearbyint((K - SuperiorEpoch) * CyclesPerDay);
    if (MeanSuperior(ks) > JDs)
        ks -= 1.0;
    double ki = std::nearbyint((K - InferiorEpoch) * CyclesPerDay);
    if (MeanInferior(0.0, ki) < MeanSuperior(ks))
        ki += 1.0;

    std::vector<VenusEvent> events;
    for (double V = MeanSuperior(ks++); V <= JDe; V = MeanSuperior(ks++)) {
        if (goesOn && !goesOn(std::max(0.0, V - JDs), JDe - JDs))
            break;
        const double S = refiner.Conjunction(V);
        const double C = refiner.Conjunction(MeanInferior(0.0, ki));
        double eastDegrees = 0.0;
        const double E = refiner.Elongation(MeanInferior(-1.0, ki), eastDegrees);
        const double S1 = StationBetween(refiner, DaysAfter(E, 40.0), DaysAfter(C, -16.0));
        const double B1 = BrilliancyBetween(refiner, DaysAfter(E, 30.0), DaysAfter(S1, -10.0));
        double westDegrees = 0.0;
        const double W = refiner.Elongation(MeanInferior(1.0, ki), westDegrees);
        ki += 1.0;
        const double S2 = StationBetween(refiner, DaysAfter(W, -40.0), DaysAfter(C, 15.0));
        const double B2 = BrilliancyBetween(refiner, DaysAfter(W, -30.0), DaysAfter(S2, 10.0));
        const VenusEvent cycle[EventsPerCycle] = {
            {S, 0.0}, {E, eastDegrees}, {B1, 0.0}, {S1, 0.0}, {C, 0.0}, {S2, 0.0}, {B2, 0.0}, {W, westDegrees},
        };
        events.insert(events.end(), std::begin(cycle), std::end(cycle));
    }
    return events;
}

void WriteVenusPhenomena(WorksheetWriter& writer, int firstYear, int yearCount, const InnerPhenomenaRefiner& refiner)
{
    PhenomenaBody = VenusId;
    // The search stops before the cycle of a later superior conjunction:
    // every event before that one is found.
    double reached = 0.0;
    const std::vector<VenusEvent> events =
        FindVenusPhenomena(firstYear, yearCount, refiner, [&writer, &reached](double done, double days) {
            reached = done;
            return RunGoesOn(writer, static_cast<std::int64_t>(done), static_cast<std::int64_t>(days));
        });
    // Cancelled: the years the search covered.
    if (writer.RunCancelled())
        yearCount = YearsEndedBy(firstYear, yearCount, NewYearJdTT(firstYear) + reached);
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    StartSheet(writer, Columns, yearCount + FirstDataRow);
    WriteInnerHeadings(writer, FirstHeadings, SecondHeadings, Columns);
    writer.MergeCellRange(1, 1, 2, 1);
    writer.MergeCellRange(6, 1, 7, 1);

    // Each year's row takes the events from 1 January 0 h TT up to, not
    // including, the next; an absent event leaves its cell blank.
    std::size_t p = 0;
    for (int y = 0; y < yearCount; ++y) {
        const int row = FirstDataRow + y;
        const double jd0 = NewYearJdTT(firstYear + y);
        const double jd1 = NewYearJdTT(firstYear + y + 1);
        writer.WriteStyledCell(0, row, PresetStyle::Number, std::to_string(firstYear + y));
        for (int col = 1; col < Columns; ++col)
            writer.WriteStyledCell(col, row, PresetStyle::Plain, "     ");
        for (; p < events.size(); ++p) {
            const VenusEvent& e = events[p];
            if (!IsFound(e.jd) || e.jd < jd0)
                continue;
            if (e.jd >= jd1)
                break;
            const int col = p % EventsPerCycle == 0 ? EventsPerCycle : static_cast<int>(p % EventsPerCycle);
            if (col == 1 || col == 7)
                WriteElongationCell(writer, col, row, e.jd, e.extra);
            else
                WriteJdCell(writer, col, row, e.jd);
        }
    }
}
