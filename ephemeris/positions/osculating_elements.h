// Heliocentric osculating orbital elements of a body at a date, the
// six-value element vector built from them, the GM values they use and the
// precession of the three orbit angles between two epochs.
#pragma once

#include "core/bodies/body_id.h"
#include "core/engine/element_vector_source.h"
#include "core/time/time_types.h"

#include <array>

// In the order the library's Classel fills them; angles in radians. For
// the Moon the seventh value is the mean longitude L in place of n, and a
// is in the unit of the library's lunar orbit (km).
struct OrbitalElements {
    double a = 0.0;            // semi-major axis, AU
    double e = 0.0;            // eccentricity
    double i = 0.0;            // inclination
    double node = 0.0;         // longitude of the ascending node (Omega)
    double perihelion = 0.0;   // argument of perihelion (omega)
    double meanAnomaly = 0.0;  // M
    double meanMotion = 0.0;   // n, radians per day (the Moon: L, in the frame of the elements)
};

// GM in AU^3/day^2 of the Sun (0), the planets with the Earth-Moon
// barycentre at 3 (1 to 9), Ceres (10), Pallas (11) and Vesta (12).
inline constexpr std::array<double, 13> PlanetGMTable = {
    0.0002959122082855911,  4.912547451450812e-11, 7.243452486162703e-10, 8.997011346712499e-10,
    9.549535105779258e-11,  2.8253459095242264e-07, 8.459715185680659e-08, 1.2920249167819694e-08,
    1.5243589007842763e-08, 2.1886997654259697e-12, 1.390787378942278e-13, 2.959122082855911e-14,
    3.846858707712684e-14,
};

// The mu of the two-body problem of a body about the Sun: the Sun's GM,
// plus the body's own entry for the Sun, the planets (the Earth with the
// Earth-Moon barycentre's), Ceres, Pallas and Vesta; a loaded minor
// planet and Juno have no entry.
double HeliocentricMu(BodyId id);

// An angle reduced into (0, 2 pi] from below and [0, 2 pi) from above:
// fmod for a positive value, fmod plus 2 pi otherwise (so 0 gives 2 pi).
double ReduceAnomaly(double angle);

// Precesses the inclination, node and argument of perihelion in place from
// the ecliptic and equinox of `source` to those of `target`, by the model
// IersModelFlag chooses.
void PrecessElements(Instant target, Instant source, double& i, double& node, double& perihelion);

// Elements of the body at the TT Julian day, referred to the mean ecliptic
// and equinox of J2000 when code[1] is '0', else of the date. The Moon's
// come from the library's mean lunar orbit; every other body's from its
// heliocentric geometric state. True when the body has no state there (out
// then all zero).
[[nodiscard]] bool OsculatingElements(double jdTT, BodyId id, OrbitalElements& out, const char* code);

// The element vector of the body: L = Omega + omega + M reduced into
// (0, 2 pi], a, k = e cos(varpi), h = e sin(varpi), q = sin(i/2) cos(Omega),
// p = sin(i/2) sin(Omega) with varpi = Omega + omega. The elements go to
// `elements` when it is given. True (out all zero) when the body has no
// state.
[[nodiscard]] bool ElementVector(double jdTT, OrbitalElements* elements, BodyId id, double out[6], const char* code);

// ElementVector as the position engine's source of element vectors, and
// its installation as that source.
const ElementVectorSource& OsculatingElementsSource();
void InstallElementVector();
