// Published starting states of the bodies the build integrates.
#pragma once

#include <string>

namespace minor_body_orbits {

struct InitialState {
    std::string name;        // symbol stem of the generated table: "Pluto", "Ceres", ...
    double epochJD;          // TDB Julian day of the state
    double heliocentric[6];  // AU, AU/day, J2000 equator (ICRF)
    double firstJD;          // the window to cover, TT Julian days
    double lastJD;
    double pieceDays;        // length of one Chebyshev piece
    int coefficientCount;    // coefficients per coordinate and piece
};

// The state of `name` ("Pluto", "Ceres", "Pallas", "Juno" or "Vesta");
// false for any other name.
bool FindInitialState(const std::string& name, InitialState& out);

} // namespace minor_body_orbits
