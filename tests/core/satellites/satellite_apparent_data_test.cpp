// Satellites seen from the Earth against their planets, on the recording
// fake: known geometries, the edge cases of the sign and the position
// angle, and the magnitudes.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/time_globals_guard.h"

#include "core/time/julian_day.h"
#include "core/satellites/satellite_apparent_data.h"
#include "core/satellites/satellite_magnitude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::EngineGlobalsGuard;
using testing_support::RecordingEphemLib;
using testing_support::TimeGlobalsGuard;

constexpr double kArcsecondsPerRadian = 206264.80624709636;
const Instant kDate = InstantFromJD(TimeScaleTT, 2451545.0);

class SatelliteDataTest : public ::testing::Test {
protected:
    // The Earth at 1 AU on the x axis, the planet at `planet` from the
    // Earth, the satellite at `offset` from the planet.
    void Place(BodyId satellite, const char* function, const double planet[3], const double offset[3])
    {
        fake.planetMotion[300].position[0] = 1.0;
        auto& p = fake.planetMotion[PlanetOfBody(satellite)];
        auto& s = fake.satelliteMotion[{function, SatelliteNumber(satellite)}];
        for (int k = 0; k < 3; ++k) {
            p.position[k] = planet[k] + (k == 0 ? 1.0 : 0.0);
            s.position[k] = offset[k];
        }
    }

    TimeGlobalsGuard timeGlobals;
    EngineGlobalsGuard globals;
    RecordingEphemLib fake;
    double out[8] = {};
};

TEST_F(SatelliteDataTest, SatelliteEastOfItsPlanet)
{
    const double planet[3] = {4.0, 0, 0}, offset[3] = {0, 0.002, 0};
    Place(503, "JupiterSat", planet, offset);
    ASSERT_FALSE(SatelliteApparentData(503, "0000", out, kDate));
    EXPECT_NEAR(out[0], 0.0005 * kArcsecondsPerRadian, 1e-9);  // xi = tan(d lambda)
    EXPECT_NEAR(out[1], 0.0, 1e-9);
    EXPECT_NEAR(out[2], std::atan(0.0005) * kArcsecondsPerRadian, 1e-9);  // the difference of longitudes
    EXPECT_NEAR(out[3], 0.0, 1e-9);
    EXPECT_NEAR(out[4], std::atan(0.0005) * kArcsecondsPerRadian, 1e-6);
    EXPECT_EQ(out[6], 1.0);  // a little farther than the planet
    EXPECT_NEAR(out[7], 90.0, 1e-9);
}

TEST_F(SatelliteDataTest, SatelliteDueNorthHasPositionAngle360)
{
    const double planet[3] = {4.0, 0, 0}, offset[3] = {-0.001, 0, 0.003};
    Place(606, "SaturnSat", planet, offset);
    ASSERT_FALSE(SatelliteApparentData(606, "0000", out, kDate));
    EXPECT_EQ(out[7], 360.0);
    EXPECT_NEAR(out[0], 0.0, 1e-12);
    EXPECT_NEAR(out[1], 0.003 / 3.999 * kArcsecondsPerRadian, 1e-9);  // eta = tan(d beta)
    EXPECT_EQ(out[6], -1.0);  // nearer than the planet
}

TEST_F(SatelliteDataTest, SatelliteAtThePlanetsDistanceCountsAsInFront)
{
    const double planet[3] = {3.0, 4.0, 0}, offset[3] = {1.0, -1.0, 0};  // both 5 AU away
    Place(402, "MarsSat", planet, offset);
    ASSERT_FALSE(SatelliteApparentData(402, "0000", out, kDate));
    EXPECT_EQ(out[6], -1.0);
}

TEST_F(SatelliteDataTest, MagnitudeOfASaturnSatelliteHasNoPhaseTerm)
{
    const double planet[3] = {8.0, 0, 0}, offset[3] = {0, 0.008, 0};
    Place(606, "SaturnSat", planet, offset);
    ASSERT_FALSE(SatelliteApparentData(606, "0000", out, kDate));
    const double delta = std::sqrt(64.0 + 0.008 * 0.008);
    EXPECT_NEAR(out[5], 5.0 * std::log10(delta * 9.0) - 1.28, 1e-12);
}

TEST_F(SatelliteDataTest, AVoidPositionGivesNoData)
{
    const double planet[3] = {4.0, 0, 0}, offset[3] = {0, 0.002, 0};
    Place(501, "JupiterSat", planet, offset);
    fake.planetFailures.push_back(500);
    out[0] = 1.0;
    EXPECT_TRUE(SatelliteApparentData(501, "0000", out, kDate));
    for (double value : out)
        EXPECT_EQ(value, 0.0);
}

TEST(SatelliteMagnitude, AbsoluteMagnitudesByBody)
{
    EXPECT_EQ(SatelliteAbsoluteMagnitude(401), 11.8);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(402), 12.89);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(501), -1.68);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(508), 11.6);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(601), 3.3);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(608), 1.5);
    EXPECT_EQ(SatelliteAbsoluteMagnitude(701), 3.6);   // Miranda
    EXPECT_EQ(SatelliteAbsoluteMagnitude(702), 1.45);  // Ariel
    EXPECT_EQ(SatelliteAbsoluteMagnitude(705), 1.23);  // Oberon
    EXPECT_EQ(SatelliteAbsoluteMagnitude(706), 0.0);
}

TEST(SatelliteMagnitude, IoAtPhaseAngleTenDegrees)
{
    const double r = 5.0, delta = 4.5;
    const double alpha = 10.0 * M_PI / 180.0;
    const double sunDistance = std::sqrt(r * r + delta * delta - 2 * r * delta * std::cos(alpha));
    EXPECT_NEAR(SatelliteMagnitude(r, delta, sunDistance, 0), 5.0 * std::log10(22.5) - 1.68 + 0.36, 1e-9);
    // Himalia gets no phase term.
    EXPECT_NEAR(SatelliteMagnitude(r, delta, sunDistance, 4), 5.0 * std::log10(22.5) + 8.14, 1e-12);
}

// The Explanatory Supplement to the Astronomical Almanac gives Ganymede's
// phase term as 0.0323 alpha - 0.00066 alpha^2: at 10 degrees it adds
// 0.257 magnitudes (0.323 alpha, a slip, would add 3.164).
TEST(SatelliteMagnitude, GanymedeAtPhaseAngleTenDegrees)
{
    const double r = 5.0, delta = 4.5;
    const double alpha = 10.0 * M_PI / 180.0;
    const double sunDistance = std::sqrt(r * r + delta * delta - 2 * r * delta * std::cos(alpha));
    const double atZeroPhase = 5.0 * std::log10(22.5) - 2.09;
    EXPECT_NEAR(SatelliteMagnitude(r, delta, sunDistance, 2) - atZeroPhase, 0.257, 1e-9);
    // At opposition the term vanishes.
    EXPECT_NEAR(SatelliteMagnitude(r, delta, r - delta, 2), atZeroPhase, 1e-6);
}

TEST(SatelliteMagnitude, FiniteAtZeroPhase)
{
    // At opposition the cosine of the phase angle may round past 1.
    for (double r : {5.2, 4.95, 5.4537, 5.0000001})
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(std::isfinite(SatelliteMagnitude(r, r - 1.0, 1.0, k))) << r << " " << k;
}

} // namespace
