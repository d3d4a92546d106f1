// The position engine on the recording fake of the ephemeris library: the
// void requests, the corrections, the frames and the topocentric kind.
#include "tests/core/engine_test_helpers.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include "core/engine/apparent_place.h"
#include "core/engine/element_vector_source.h"
#include "core/engine/engine_results.h"
#include "core/time/julian_day.h"
#include "core/engine/light_time.h"
#include "core/engine/observer_state.h"
#include "core/engine/position_engine.h"
#include "core/engine/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using engine_test::AllZero;
using engine_test::At;
using testing_support::EngineGlobalsGuard;
using testing_support::RecordingEphemLib;
using testing_support::ScopedStation;
using testing_support::TimeGlobalsGuard;

constexpr double kJD = 2451545.0;
const Instant kDate = InstantFromJD(TimeScaleTT, kJD);

// A rotation about Z by `angle` as nine doubles.
void RotationZ(double angle, double m[3][3])
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double r[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = r[i][j];
}

class PositionEngineTest : public ::testing::Test {
protected:
    PositionEngineTest()
    {
        fake.planetMotion[300] = At(1, 0, 0, 0, 0.0172, 0);
        fake.planetMotion[400] = At(0.5, 1.4, 0.02, -0.012, 0.005, 0.0003);
        fake.planetMotion[500] = At(-3, 4, 0.1, -0.006, -0.004, 0.0001);
        fake.planetMotion[900] = At(30, 10, -5, 0.001, 0.002, 0);
    }

    TimeGlobalsGuard timeGlobals;
    EngineGlobalsGuard globals;
    RecordingEphemLib fake;
    ScopedStation station;
    double out[8] = {};
};

TEST_F(PositionEngineTest, BodyEqualToCentreIsVoid)
{
    out[0] = 1.0;
    EXPECT_TRUE(ComputeBodyState(kDate, 400, 400, "000A", out));
    EXPECT_TRUE(AllZero(out));
    EXPECT_EQ(fake.CountOf("Planet"), 0);
}

TEST_F(PositionEngineTest, PlutoJustOutsideAndOnItsWindow)
{
    EXPECT_TRUE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2341972.4), 900, 300, "0000", out));
    EXPECT_TRUE(AllZero(out));
    EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2341972.5), 900, 300, "0000", out));
    EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2488092.5), 900, 300, "0000", out));
    EXPECT_TRUE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2488092.6), 900, 300, "0000", out));
    // Nor may Pluto be the centre outside its window.
    EXPECT_TRUE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2341972.4), 300, 900, "0000", out));

    // The JPL file has no window.
    UseAnalyticTheory = false;
    fake.jplMotion[9] = At(30, 0, 0);
    EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, 2341972.4), 900, 0, "0000", out));
    EXPECT_DOUBLE_EQ(out[0], 30.0);
}

TEST_F(PositionEngineTest, GeometricStateAndTheSunDistances)
{
    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0000", out));
    EXPECT_DOUBLE_EQ(out[0], -0.5);
    EXPECT_DOUBLE_EQ(out[1], 1.4);
    EXPECT_DOUBLE_EQ(out[4], 0.005 - 0.0172);
    EXPECT_DOUBLE_EQ(out[6], std::sqrt(0.25 + 1.96 + 0.0004));
    EXPECT_DOUBLE_EQ(BodySunDistance, std::sqrt(0.25 + 1.96 + 0.0004));
    EXPECT_DOUBLE_EQ(CentreSunDistance, 1.0);
}

// The orbit integrator fits its perturbers on worker threads: what their
// requests leave behind must not reach the thread that reads its own.
TEST_F(PositionEngineTest, ARequestOnAnotherThreadLeavesThisThreadsDistances)
{
    ASSERT_FALSE(ComputeBodyState(kDate, 400, 300, "0000", out));
    const double body = BodySunDistance;
    const double centre = CentreSunDistance;
    double other[8];
    bool otherFailed = true;
    std::thread([&] { otherFailed = ComputeBodyState(kDate, 300, 400, "0000", other); }).join();
    EXPECT_FALSE(otherFailed);
    EXPECT_EQ(BodySunDistance, body);
    EXPECT_EQ(CentreSunDistance, centre);
}

TEST_F(PositionEngineTest, BarycentreIsTheNegatedLibrarySun)
{
    fake.planetMotion[1] = At(0.004, -0.003, 0.0001);
    EXPECT_FALSE(ComputeBodyState(kDate, 1, 0, "0000", out));
    EXPECT_DOUBLE_EQ(out[0], -0.004);
    EXPECT_DOUBLE_EQ(out[1], 0.003);
    EXPECT_DOUBLE_EQ(out[2], -0.0001);
}

TEST_F(PositionEngineTest, WithTheJplFileTheMoonFromTheSunIsNumber10About11)
{
    UseAnalyticTheory = false;
    fake.jplMotion[10] = At(1.0, 0.002, 0);
    fake.jplMotion[11] = At(0.003, 0, 0);
    EXPECT_FALSE(ComputeBodyState(kDate, 301, 0, "0000", out));
    EXPECT_DOUBLE_EQ(out[0], 0.997);
    ASSERT_EQ(fake.CountOf("JPLeph"), 1);
    EXPECT_EQ(fake.CallsTo("JPLeph")[0].args[2], 10.0);
    EXPECT_EQ(fake.CallsTo("JPLeph")[0].args[3], 11.0);
}

TEST_F(PositionEngineTest, FailuresAndIdsWithoutATheoryAreVoid)
{
    for (BodyId id : {801, 403, 1001, 99})
        EXPECT_TRUE(ComputeBodyState(kDate, id, 300, "000L", out)) << id;
    EXPECT_TRUE(ComputeBodyState(kDate, 400, 1001, "000L", out));
    UseAnalyticTheory = false;
    fake.jplFails = true;
    EXPECT_TRUE(ComputeBodyState(kDate, 400, 300, "000L", out));
    EXPECT_TRUE(AllZero(out));
}

TEST_F(PositionEngineTest, LightTimeKeepsTheGeometricDistanceInR)
{
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, "0000", out));
    const double geometric[3] = {out[0], out[1], out[2]};
    const double r = out[6];
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, "000L", out));
    EXPECT_DOUBLE_EQ(out[6], r);
    const double retarded = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    EXPECT_DOUBLE_EQ(LightTimeDistance, retarded);
    EXPECT_NE(retarded, r);
    // Jupiter moved back along its velocity for the light time.
    const double lightTime = retarded * LightTimeDaysPerAu;
    EXPECT_NEAR(out[0], geometric[0] + 0.006 * lightTime, 1e-12);
    EXPECT_NEAR(out[1], geometric[1] + 0.004 * lightTime, 1e-12);
}

TEST_F(PositionEngineTest, HeliocentricApparentIsLightTimeOnly)
{
    LastElongation = 0.75;
    double lightTime[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 0, "000L", lightTime));
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 0, "000A", out));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(out[k], lightTime[k]) << k;
    EXPECT_EQ(LastElongation, 0.75);
}

TEST_F(PositionEngineTest, SunFromTheEarthGetsAberrationOnly)
{
    LastElongation = 0.75;
    double lightTime[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 0, 300, "000L", lightTime));
    EXPECT_FALSE(ComputeBodyState(kDate, 0, 300, "000A", out));
    const double earth[6] = {1, 0, 0, 0, 0.0172, 0};
    ApplyAberration(earth, lightTime);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], lightTime[k], 1e-15) << k;
    EXPECT_EQ(LastElongation, 0.75);
    // Shifted toward the apex of the Earth's motion (+y), so the Sun's
    // longitude (180 degrees) lags by about 20.5".
    EXPECT_NEAR(out[1], 0.0172 * LightTimeDaysPerAu, 1e-8);
}

TEST_F(PositionEngineTest, PlanetFromTheEarthGetsDeflectionThenAberration)
{
    double expected[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, "000L", expected));
    const double earth[6] = {1, 0, 0, 0, 0.0172, 0};
    ApplyLightDeflection(earth, expected);
    ApplyAberration(earth, expected);
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, "000A", out));
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(out[k], expected[k]) << k;
    EXPECT_NE(LastElongation, 0.0);
}

TEST_F(PositionEngineTest, ReferencesOfTheDateApplyPrecessionThenNutation)
{
    RotationZ(0.01, fake.precessionMatrix);
    RotationZ(0.0001, fake.nutationMatrix);
    double j2000[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0000", j2000));
    const double longitude = std::atan2(j2000[1], j2000[0]);

    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "00P0", out));
    EXPECT_NEAR(std::atan2(out[1], out[0]), longitude - 0.01, 1e-14);
    EXPECT_NEAR(std::atan2(out[4], out[3]), std::atan2(j2000[4], j2000[3]) - 0.01, 1e-14);
    EXPECT_EQ(out[6], j2000[6]);
    EXPECT_EQ(fake.CountOf("IERSequaNut"), 0);

    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "00N0", out));
    EXPECT_NEAR(std::atan2(out[1], out[0]), longitude - 0.0101, 1e-14);
    // The precession runs from J2000 to the date.
    const auto pre = fake.CallsTo("IERSequaPre");
    ASSERT_FALSE(pre.empty());
    EXPECT_EQ(pre.back().args, (std::vector<double>{2451545.0, 0.0, 2451545.0, 0.0}));
}

TEST_F(PositionEngineTest, EclipticPlanes)
{
    double j2000[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0000", j2000));

    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0E00", out));
    EXPECT_EQ(fake.CountOf("EquaToEcli2000Ex"), 1);
    const double eps = testing_support::FakeObliquityJ2000;
    EXPECT_NEAR(out[2], -std::sin(eps) * j2000[1] + std::cos(eps) * j2000[2], 1e-15);

    // Of the date: a rotation by the mean or the true obliquity, taken at TT.
    fake.obliquity[0] = 0.4;
    fake.obliquity[1] = 0.41;
    const Instant ut = InstantFromJD(TimeScaleUT, kJD);
    EXPECT_FALSE(ComputeBodyState(ut, 400, 300, "0EP0", out));
    ASSERT_EQ(fake.CountOf("IERSmeanEps"), 1);
    const auto meanEps = fake.CallsTo("IERSmeanEps")[0].args;
    EXPECT_NEAR(meanEps[0] + meanEps[1], kJD + 64.0 / 86400.0, 1e-9);
    // ... while the precession is taken at the moment as given.
    EXPECT_EQ(fake.CallsTo("IERSequaPre").back().args[2] + fake.CallsTo("IERSequaPre").back().args[3], kJD);

    double ofDate[8];
    EXPECT_FALSE(ComputeBodyState(ut, 400, 300, "00P0", ofDate));
    EXPECT_NEAR(out[2], -std::sin(0.4) * ofDate[1] + std::cos(0.4) * ofDate[2], 1e-15);
    EXPECT_FALSE(ComputeBodyState(ut, 400, 300, "0EN0", out));
    EXPECT_NEAR(out[2], -std::sin(0.41) * ofDate[1] + std::cos(0.41) * ofDate[2], 1e-15);
    EXPECT_EQ(fake.CountOf("IERStrueEps"), 1);
}

// The unit vector toward right ascension `ra`, declination `dec`.
void Direction(double ra, double dec, double distance, double p[3])
{
    p[0] = distance * std::cos(dec) * std::cos(ra);
    p[1] = distance * std::cos(dec) * std::sin(ra);
    p[2] = distance * std::sin(dec);
}

TEST_F(PositionEngineTest, BodyOnTheMeridianSouthOfTheZenith)
{
    station.record.latitudeDegrees = 45.0;
    station.record.sinLatitude = station.record.cosLatitude = std::sqrt(0.5);
    station.record.longitudeDegrees = 10.0;
    const double lst = LocalSiderealAngle(kDate);
    fake.planetMotion[300] = At(0, 0, 0);
    Direction(lst, 0.0, 2.0, fake.planetMotion[400].position);
    fake.planetMotion[400].velocity[0] = fake.planetMotion[400].velocity[1] = 0.0;
    fake.planetMotion[400].velocity[2] = 0.0;

    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0HN0", out));
    EXPECT_LT(out[0], 0.0);
    EXPECT_NEAR(out[1], 0.0, 1e-14);
    EXPECT_NEAR(out[0], -2.0 * std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(out[2], 2.0 * std::sqrt(0.5), 1e-14);  // altitude 45 degrees
    // A fixed body drifts westward: y falls.
    EXPECT_LT(out[4], 0.0);
}

TEST_F(PositionEngineTest, HorizonIsAlwaysReachedFromTheTrueEquatorOfTheDate)
{
    station.record.latitudeDegrees = 30.0;
    station.record.sinLatitude = 0.5;
    station.record.cosLatitude = std::sqrt(0.75);
    RotationZ(0.005, fake.precessionMatrix);
    RotationZ(0.00007, fake.nutationMatrix);
    double trueOfDate[8];
    EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, "0HN0", trueOfDate));
    for (const char* code : {"0H00", "0HP0"}) {
        EXPECT_FALSE(ComputeBodyState(kDate, 500, 300, code, out));
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(out[k], trueOfDate[k]) << code << " " << k;
    }
}

TEST_F(PositionEngineTest, TopocentricAddsTheStationToTheCentre)
{
    station.record.latitudeDegrees = 0.0;
    station.record.cosLatitude = 1.0;
    double geocentric[8], topocentric[8], observer[6];
    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "0000", geocentric));
    EXPECT_FALSE(ComputeBodyState(kDate, 400, 300, "T000", topocentric));
    ObserverGeocentricState(observer, kDate);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(geocentric[k] - topocentric[k], observer[k], 1e-15) << k;
    // On the equator at sea level the station lies one Earth radius out.
    EXPECT_NEAR(std::sqrt(observer[0] * observer[0] + observer[1] * observer[1] + observer[2] * observer[2]),
                6378.13649 / 149597870.691, 1e-15);
    EXPECT_DOUBLE_EQ(CentreSunDistance, 1.0);  // before the station's offset
}

TEST_F(PositionEngineTest, AStationWithoutAnglesGivesAVoidRequestNotAHang)
{
    station.record.sinLatitude = station.record.cosLatitude = 0.0;
    EXPECT_TRUE(ComputeBodyState(kDate, 400, 300, "T00A", out));
    EXPECT_TRUE(AllZero(out));
}

struct FakeElements : ElementVectorSource {
    void ElementVector(double jd, BodyId body, double out[6], const char code[4]) const override
    {
        out[0] = jd;
        out[1] = body;
        out[2] = code[1];
        out[3] = out[4] = out[5] = 0.5;
    }
};

TEST_F(PositionEngineTest, OrbitalElementKindUsesTheElementVector)
{
    EXPECT_TRUE(ComputeBodyState(kDate, 400, 0, "O000", out));  // none installed
    EXPECT_TRUE(AllZero(out));

    const FakeElements elements;
    {
        const ScopedElementVectorSource scoped(elements);
        BodySunDistance = 9.0;
        out[6] = out[7] = 3.0;
        EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleUT, kJD), 400, 0, "O100", out));
    }
    EXPECT_NEAR(out[0], kJD + 64.0 / 86400.0, 1e-9);  // the TT Julian day
    EXPECT_EQ(out[1], 400.0);
    EXPECT_EQ(out[2], '1');
    EXPECT_EQ(out[6], 0.0);
    EXPECT_EQ(out[7], 0.0);
    EXPECT_EQ(BodySunDistance, 9.0);
    EXPECT_EQ(fake.CountOf("Planet"), 0);
}

} // namespace
