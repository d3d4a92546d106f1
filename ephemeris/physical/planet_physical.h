// Physical ephemerides of the planets: illumination (light time, elongation,
// magnitude, surface brightness, apparent diameters, phase) and rotation
// (sub-Earth and sub-solar points, the north pole on the disk), and the
// geometry of Saturn's rings seen from the Earth and from the Sun.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

// Equatorial and polar radius (km), one row per planet (id / 100 - 1).
struct PlanetRadiusRow {
    double equatorial;
    double polar;
};
extern const PlanetRadiusRow PlanetRadii[9];

// The north pole alpha0 = A + A' T, delta0 = D + D' T (degrees, T in Julian
// centuries from J2000) and the prime meridian W = W0 + W1 d (degrees, d in
// days from J2000, counted along the planet's equator from its ascending
// node on the J2000 equator), one row per planet.
struct PlanetRotationRow {
    double A, dA, D, dD, W0, W1;
};
extern const PlanetRotationRow PlanetRotationElements[9];

// A0 .. A3 of V = A0 + A1 x + A2 x^2 + A3 x^3 + 5 log10(r Delta), x the
// phase angle in degrees / 100, one row per planet.
struct PlanetMagnitudeRow {
    double A0, A1, A2, A3;
};
extern const PlanetMagnitudeRow PlanetMagnitudeCoefficients[9];

// The visual magnitude of a planet at the phase angle (degrees) and the
// product of its distances from the Sun and the Earth (AU^2), Saturn's
// rings left out: Mercury by the law of Mallama and Hilton (2018) over its
// whole range, whose cubic in the table would make it up to 1.5 mag too
// bright near inferior conjunction; every other planet by its row of
// PlanetMagnitudeCoefficients.
double PlanetMagnitude(BodyId body, double phaseDegrees, double rDelta);

// The orientation of a planet: its north pole (J2000, degrees) and its
// prime meridian W (radians, in (0, 2 pi]), `days` TT days after J2000 and
// seen `lightDays` later (the light time).
struct PlanetOrientation {
    double alpha0 = 0.0;
    double delta0 = 0.0;
    double W = 0.0;
};
PlanetOrientation PlanetOrientationAt(BodyId body, double days, double lightDays);

// The illumination record (angles in radians, lengths in seconds of arc).
enum IlluminationValue : int {
    IllumLightTime = 0,       // minutes
    IllumElongation,          // signed, positive east of the Sun
    IllumMagnitude,
    IllumSurfaceBrightness,   // magnitude per square second of arc
    IllumEquatorialSemiDiameter,
    IllumPolarSemiDiameter,   // apparent
    IllumFraction,            // illuminated fraction k
    IllumPhaseAngle,          // degrees
    IllumDefect,              // defect of illumination
    IlluminationValueCount
};

// The rotation record (angles in radians, lengths in seconds of arc).
enum RotationValue : int {
    RotSubEarthLongitude = 0,
    RotSubEarthLatitude,      // planetographic
    RotSubSolarLongitude,
    RotSubSolarLatitude,      // planetographic
    RotSubSolarDistance,      // from the disk centre
    RotSubSolarPositionAngle,
    RotPoleDistance,          // of the north pole from the disk centre
    RotPolePositionAngle,
    RotationValueCount
};

// The ring record: the axes a, b of the outer edge (degrees), then U, B, P
// seen from the Earth and U', B', P' seen from the Sun (radians).
enum RingValue : int {
    RingMajorAxis = 0,
    RingMinorAxis,
    RingU,
    RingB,
    RingP,
    RingSunU,
    RingSunB,
    RingSunP,
    RingValueCount
};

// Modes of PlanetPhysicalEphemeris.
inline constexpr int PhysicalAll = 0;       // everything
inline constexpr int PhysicalRotation = 1;  // no magnitude, brightness, fraction, phase angle or defect

// The physical ephemeris of a planet (Mercury .. Pluto but the Earth) at t
// (any scale; computed in TT). True when the position request for the
// body, or the body itself, is void: nothing is filled then.
[[nodiscard]] bool PlanetPhysicalEphemeris(BodyId body, double rotation[RotationValueCount], int mode, Instant t,
                                           double illumination[IlluminationValueCount]);

// Saturn's rings at t (any scale; computed in TT). True when a position
// request was void (nothing filled).
[[nodiscard]] bool SaturnRingGeometry(Instant t, double ring[RingValueCount]);

// What Saturn's rings add to its magnitude at t (any scale; computed in TT):
// 1.25 sin^2 B - 2.6 |sin B| with B the Earth's latitude on the ring plane;
// 0 when the ring geometry is void.
double SaturnRingMagnitudeTerm(Instant t);
