// Satellites over the real library: the greatest separation over one
// orbit is the satellite's distance from its planet seen at the planet's
// distance, which catches a unit or frame slip.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "core/time/julian_day.h"
#include "core/engine/engine_results.h"
#include "core/engine/position_engine.h"
#include "core/satellites/satellite_apparent_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testing_support::EngineGlobalsGuard;
using testing_support::TimeGlobalsGuard;

constexpr double kAuKm = 149597870.7;
constexpr double kArcsecondsPerRadian = 206264.80624709636;

struct Orbit {
    BodyId id;
    double semiMajorAxisKm;  // Explanatory Supplement to the Astronomical Almanac
    double eccentricity;
    double periodDays;
};

TEST(SatelliteApparentDataReal, GreatestSeparationOverOneOrbit)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    const Orbit orbits[] = {
        {501, 421800.0, 0.004, 1.769},    // Io
        {606, 1221870.0, 0.029, 15.945},  // Titan
    };
    const double startJD = 2451545.0;
    for (const Orbit& orbit : orbits) {
        double planet[8];
        ASSERT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, startJD), PlanetOfBody(orbit.id), EarthId, "000A", planet));
        const double expected = orbit.semiMajorAxisKm / (planet[6] * kAuKm) * kArcsecondsPerRadian;
        double greatest = 0.0;
        const int steps = 200;
        for (int k = 0; k <= steps; ++k) {
            const double jd = startJD + orbit.periodDays * k / steps;
            double data[8];
            ASSERT_FALSE(SatelliteApparentData(orbit.id, "00NA", data, InstantFromJD(TimeScaleTT, jd)));
            greatest = std::max(greatest, data[4]);
            EXPECT_TRUE(data[6] == 1.0 || data[6] == -1.0);
            EXPECT_GT(data[7], 0.0);
            EXPECT_LE(data[7], 360.0);
        }
        EXPECT_NEAR(greatest, expected, expected * (orbit.eccentricity + 0.01)) << orbit.id;
    }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 44.a, 1992 December 16
// at 0h UT (JDE 2448972.50068): the apparent X, Y of the four satellites in
// units of the theory's Jupiter radius (71,398 km), Jupiter at 5.6611216 AU.
// Taken to seconds of arc with that radius they are the table's separations
// within 0.1 % (the table's light times are the satellites' own).
TEST(SatelliteApparentDataReal, GalileanSeparationsOfMeeusExample44a)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    const double xy[4][2] = {{-3.4502, 0.2137}, {7.4418, 0.2753}, {1.2010, 0.5900}, {7.0720, 1.0291}};
    const double radiusArcseconds = 71398.0 / (5.6611216 * kAuKm) * kArcsecondsPerRadian;
    for (int n = 1; n <= 4; ++n) {
        double data[8];
        ASSERT_FALSE(SatelliteApparentData(500 + n, "00NA", data, InstantFromJD(TimeScaleTT, 2448972.50068)));
        const double expected = std::hypot(xy[n - 1][0], xy[n - 1][1]) * radiusArcseconds;
        EXPECT_NEAR(data[4], expected, 1e-3 * expected) << "satellite " << n;
    }
}

// The longitude and latitude of a state, in seconds of arc.
void LongitudeLatitude(const double s[8], double& longitude, double& latitude)
{
    longitude = std::atan2(s[1], s[0]) * kArcsecondsPerRadian;
    latitude = std::asin(s[2] / std::hypot(s[0], s[1], s[2])) * kArcsecondsPerRadian;
}

// The differential coordinates are the differences of the satellite's and
// the planet's right ascensions and declinations, to the last figure shown,
// the far satellites included: the outer ones stray a few degrees from
// Jupiter, where a second-order expansion in the standard coordinates is
// tens of seconds of arc off.
TEST(SatelliteApparentDataReal, DifferentialCoordinatesAreTheDifferencesOfThePositions)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    for (const char* code : {"0DNA", "0000"}) {
        for (const BodyId id : {501, 504, 506, 507, 508}) {
            for (double jd = 2451545.0; jd < 2455197.5; jd += 97.3) {
                const Instant t = InstantFromJD(TimeScaleTT, jd);
                double data[8], satellite[8], planet[8];
                ASSERT_FALSE(SatelliteApparentData(id, code, data, t));
                ASSERT_FALSE(ComputeBodyState(t, id, EarthId, code, satellite));
                ASSERT_FALSE(ComputeBodyState(t, JupiterId, EarthId, code, planet));
                double as, ds, ap, dp;
                LongitudeLatitude(satellite, as, ds);
                LongitudeLatitude(planet, ap, dp);
                const double dAlpha = std::remainder(as - ap, 360.0 * 3600.0);
                EXPECT_NEAR(data[2], dAlpha, 1e-3) << id << " at " << jd << " in " << code;
                EXPECT_NEAR(data[3], ds - dp, 1e-3) << id << " at " << jd << " in " << code;
            }
        }
    }
}

// Elara at TT JD 2454326.1, 2.3 degrees from Jupiter, in the satellite
// table's frame (apparent places on the true equator of date): its
// declination less Jupiter's is 481.283".
TEST(SatelliteApparentDataReal, ElarasDeclinationOffsetFarFromJupiter)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    double data[8];
    ASSERT_FALSE(SatelliteApparentData(507, "0DNA", data, InstantFromJD(TimeScaleTT, 2454326.1)));
    EXPECT_NEAR(data[3], 481.283, 1e-3);
}

// JPL's Solar System Dynamics group (Planetary Satellite Physical
// Parameters) gives Ganymede's mean opposition magnitude as V0 = 4.61 +-
// 0.03, Io's 5.02 and Europa's 5.29: Jupiter at its mean distance from the
// Sun, a = 5.2026 AU, and a - 1 from the Earth. At Jupiter's opposition of
// 2024 December 7 Ganymede, its magnitude taken back to those distances by
// the inverse square, shows V0 within 0.05 (the published uncertainty and
// the small phase term that remains at an opposition), the brightest of
// the three.
TEST(SatelliteApparentDataReal, GanymedeAtJupitersOppositionOf2024)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    const Instant t = InstantFromJD(TimeScaleTT, 2460652.5); // 2024 December 8, 0h TT
    double jupiter[8];
    ASSERT_FALSE(ComputeBodyState(t, JupiterId, EarthId, "000A", jupiter));
    const double reduction = 5.0 * std::log10(BodySunDistance * jupiter[6] / (5.2026 * 4.2026));
    double data[3][8];
    for (int n = 1; n <= 3; ++n)
        ASSERT_FALSE(SatelliteApparentData(500 + n, "00NA", data[n - 1], t)) << n;
    EXPECT_NEAR(data[2][5] - reduction, 4.61, 0.05);
    EXPECT_LT(data[2][5], data[0][5]);
    EXPECT_LT(data[2][5], data[1][5]);
}

} // namespace
