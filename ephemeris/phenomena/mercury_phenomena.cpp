#include "ephemeris/phenomena/mercury_phenomena.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/inner_phenomena_cells.h"
#include "ephemeris/phenomena/mean_phenomena.h"
#include "ephemeris/phenomena/new_year.h"

#include "core/bodies/body_id.h"
#include "shell/worksheet/worksheet_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 7;
constexpr int FirstDataRow = 3;
// Synodic cycles per day (1 / 115.8774771, Meeus' Table 36.A).
constexpr double CyclesPerDay = 0.008629804730189454;
constexpr double InferiorEpoch = 2451612.023;

const char* const FirstHeadings[Columns] = {"    ", "Greatest", " ", "Inferior", " ", "Greatest", "Superior"};
const char* const SecondHeadings[Columns] = {"Year",       "Angular elong. E", "Stationary", "Conjunction",
                                             "Stationary", "Angular elong. W", "Conjunction"};

// The mean date of a phenomenon (the elongation's angle left out).
double Mean(int inferior, double selector, double k)
{
    return MercuryMeanPhenomena(inferior, selector, k);
}

}  // namespace

bool MercuryCycle::Empty() const
{
    return std::none_of(dates.begin(), dates.end(), [](double jd) { return IsFound(jd); });
}

std::vector<MercuryCycle> FindMercuryYear(int year, const InnerPhenomenaRefiner& refiner)
{
    std::vector<MercuryCycle> cycles(4);
    const double jd0 = NewYearJdTT(year);
    const double jd1 = NewYearJdTT(year + 1);
    const auto kept = [&](double jd) { return InYear(jd, jd0, jd1) ? jd : DBL_MAX; };

    const double K = 365.2425 * year + 1721060.0;
    const double k = std::nearbyint((K - InferiorEpoch) * CyclesPerDay);
    for (int c = 0; c < 4; ++c) {
        MercuryCycle& cycle = cycles[static_cast<std::size_t>(c)];
        const double kc = k + c;
        const double C = refiner.Conjunction(Mean(1, 0.0, kc));
        double eastDegrees = 0.0, westDegrees = 0.0;
        const double E = refiner.Elongation(Mean(1, -1.0, kc), eastDegrees);
        const double W = refiner.Elongation(Mean(1, 1.0, kc), westDegrees);
        cycle.dates[MercuryCycle::Inferior] = kept(C);
        cycle.dates[MercuryCycle::East] = kept(E);
        cycle.eastDegrees = eastDegrees;
        cycle.dates[MercuryCycle::West] = kept(W);
        cycle.westDegrees = westDegrees;
        cycle.dates[MercuryCycle::FirstStation] =
            kept(StationBetween(refiner, DaysAfter(E, 3.0), DaysAfter(C, -7.0)));
        cycle.dates[MercuryCycle::SecondStation] =
            kept(StationBetween(refiner, DaysAfter(W, -3.0), DaysAfter(C, 7.0)));
        // The superior conjunction of index k + 1 comes 58 days (mean)
        // after the inferior one of index k.
        cycle.dates[MercuryCycle::Superior] = kept(refiner.Conjunction(Mean(0, 0.0, kc + 1.0)));
    }
    MercuryCycle before;
    before.dates[MercuryCycle::Superior] = kept(refiner.Conjunction(Mean(0, 0.0, k)));
    cycles.insert(cycles.begin(), before);
    // A cycle with nothing in the year gives no row, wherever it stands:
    // under the Julian calendar the first one can lie wholly in the year
    // before (1507) while the later ones fill the year.
    std::erase_if(cycles, [](const MercuryCycle& cycle) { return cycle.Empty(); });
    return cycles;
}

void WriteMercuryPhenomena(WorksheetWriter& writer, int firstYear, int yearCount,
                           const InnerPhenomenaRefiner& refiner)
{
    PhenomenaBody = MercuryId;
    writer.kind = KindTextReport;
    writer.headingRowCount = 2;
    // Up to five rows a year (the conjunction ending the cycle before, four
    // cycles), cut to the rows written at the end.
    StartSheet(writer, Columns, 5 * yearCount + FirstDataRow);
    WriteInnerHeadings(writer, FirstHeadings, SecondHeadings, Columns);

    int row = FirstDataRow;
    // Cancelled: the years written so far.
    for (int y = 0; y < yearCount && RunGoesOn(writer, y, yearCount); ++y) {
        const int year = firstYear + y;
        const std::vector<MercuryCycle> cycles = FindMercuryYear(year, refiner);
        writer.WriteStyledCell(0, row, PresetStyle::Number, std::to_string(year));
        for (std::size_t c = 0; c < cycles.size(); ++c) {
            const MercuryCycle& cycle = cycles[c];
            if (c > 0)
                writer.WriteStyledCell(0, row, PresetStyle::Number, "   ");
            WriteElongationCell(writer, 1, row, cycle.dates[MercuryCycle::East], cycle.eastDegrees);
            WriteEventCell(writer, 2, row, cycle.dates[MercuryCycle::FirstStation]);
            WriteEventCell(writer, 3, row, cycle.dates[MercuryCycle::Inferior]);
            WriteEventCell(writer, 4, row, cycle.dates[MercuryCycle::SecondStation]);
            WriteElongationCell(writer, 5, row, cycle.dates[MercuryCycle::West], cycle.westDegrees);
            WriteEventCell(writer, 6, row, cycle.dates[MercuryCycle::Superior]);
            ++row;
        }
    }
    writer.SetRowCount(row);
}
