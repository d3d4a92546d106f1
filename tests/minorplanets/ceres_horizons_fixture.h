// Ceres from JPL's Horizons system at JD 2451544.5 TDB (2000 Jan 1.0),
// heliocentric, ecliptic and mean equinox of J2000, as Horizons answered on
// 2021-09-22 (solution JPL#48). Transcribed from the Debian package
// python3-astroquery 0.4.6+dfsg-4, files
// astroquery/jplhorizons/tests/data/ceres_elements.txt (the osculating
// elements and the "Keplerian GM") and
// astroquery/jplhorizons/tests/data/ceres_vectors.txt (the state).
#pragma once

namespace ceres_horizons {

inline constexpr double EpochJD = 2451544.5;
inline constexpr double KeplerianGM = 2.9591220828411951E-04;  // AU^3/day^2

inline constexpr double Degree = 0.017453292519943295;

// a (AU), e, i, node, argument of perihelion, mean anomaly (radians).
inline constexpr double Elements[6] = {
    2.766494289599058E+00,           // A
    7.837505574674922E-02,           // EC
    1.058336066935565E+01 * Degree,  // IN
    8.049436497808115E+01 * Degree,  // OM
    7.392278720553115E+01 * Degree,  // W
    6.069622713669460E+00 * Degree,  // MA
};

// X, Y, Z (AU), VX, VY, VZ (AU/day).
inline constexpr double State[6] = {
    -2.377530298472460E+00, 8.007772252240262E-01,  4.628376138999674E-01,
    -3.605422185454561E-03, -1.057883338099071E-02, 3.379790360574805E-04,
};

}  // namespace ceres_horizons
