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
