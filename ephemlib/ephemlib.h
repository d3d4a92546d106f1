// The ephemeris library: planetary and lunar theories, the JPL file reader,
// precession, nutation and obliquity by two models, the satellites of Mars,
// Jupiter, Saturn and Uranus, dT, libration, the mean lunar orbit, two-body
// conversions and the J2000 equator-to-ecliptic rotation.
//
// Conventions shared by every function:
// - A date `d` is a two-part Julian day in a std::vector<double> of two
//   elements: [0] the integer part (days begin at noon), [1] the fraction in
//   [0, 1). Unless a function says otherwise it is Terrestrial Time.
// - A state `st` is six doubles x, y, z (AU), vx, vy, vz (AU/day) referred to
//   the J2000 equator. Angles are radians, rates are per day.
// - Functions returning bool return true on FAILURE (the JPL convention,
//   kept for every function of the library). On failure the outputs are set
//   to zero, never left uninitialised or NaN.
// - Each IERS.../IAU... pair is one operation under the two models: IERS
//   (precession IAU 1976 with the IERS rate corrections, nutation IAU 2000A)
//   and IAU (precession IAU 1976, nutation IAU 1980, obliquity IAU 1980).
//
// Every call goes through a function table (EphemLibFunctions) so that tests
// can put a recording fake in place of the real library.
#pragma once

#include <string>
#include <vector>

// ---- The functions ---------------------------------------------------------

// Declared from functions.def, where each one is documented.
#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) attributes result name parameters;
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION

// The number of bodies blockJPL fills.
inline constexpr int JplPerturberCount = 10;

// ---- The function table -------------------------------------------------

struct EphemLibFunctions {
#define EPHEMLIB_FUNCTION(attributes, result, name, parameters, arguments) decltype(&::name) name;
#include "ephemlib/functions.def"
#undef EPHEMLIB_FUNCTION
};

// The real library.
const EphemLibFunctions& RealEphemLib();
// The table every call above goes through (the real library unless a test
// installed another).
const EphemLibFunctions& ActiveEphemLib();
// Installs a table (nullptr restores the real library) and returns the one
// it replaces (nullptr: the real library). For tests; the caller keeps
// ownership.
const EphemLibFunctions* InstallEphemLib(const EphemLibFunctions* table);
