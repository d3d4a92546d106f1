// A minor-planet set of made-up main-belt bodies for the integrator's tests
// and benchmark: circular-looking orbits from 2.1 to 3.3 AU, their phases
// and tilts spread, one state row each at the epoch.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include <cmath>

namespace testing_support {

inline MinorPlanetSet MainBeltSet(int bodies, double epoch = 2451545.0)
{
    MinorPlanetSet set;
    set.epoch = epoch;
    for (int k = 0; k < bodies; ++k) {
        MinorPlanetRecord record;
        record.number = k + 1;
        record.name = "Body";
        const double r = 2.1 + 1.2 * k / bodies;
        const double phase = 0.37 * k;
        const double speed = 0.01720209895 / std::sqrt(r);
        const double tilt = 0.1 * std::sin(0.7 * k);
        record.states.rows = 1;
        record.states.columns = 6;
        record.states.data = {r * std::cos(phase),
                              r * std::sin(phase) * std::cos(tilt),
                              r * std::sin(phase) * std::sin(tilt),
                              -speed * std::sin(phase),
                              speed * std::cos(phase) * std::cos(tilt),
                              speed * std::cos(phase) * std::sin(tilt)};
        set.records.push_back(record);
    }
    return set;
}

} // namespace testing_support
