#include "minorplanets/integration/integration_reset.h"

#include "minorplanets/positions/minor_planet_positions.h"

MinorPlanetSet SetKeptAt(const MinorPlanetSet& set, double jd)
{
    MinorPlanetSet kept;
    kept.epoch = jd;
    kept.records.reserve(set.records.size());
    for (int index = 0; index < static_cast<int>(set.records.size()); ++index) {
        const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
        MinorPlanetRecord one;
        one.number = record.number;
        one.name = record.name;
        one.H = record.H;
        one.G = record.G;
        one.diameter = record.diameter;
        const TabulatedState nearest = NearestTabulatedState(set, index, jd);
        one.states.rows = 1;
        one.states.columns = 6;
        one.states.data.assign(nearest.state.begin(), nearest.state.end());
        // Every record's rows share their dates: the kept states are at the
        // row's date, which is the chosen one for the set's own dates.
        kept.epoch = nearest.jd;
        kept.records.push_back(std::move(one));
    }
    return kept;
}
