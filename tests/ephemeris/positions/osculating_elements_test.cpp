// Osculating elements and the element vector: published elements of the
// four built-in minor planets and VSOP87's own elements of the Earth-Moon
// barycentre and Mars, the Classel/Posvel round trip, the Moon, the GM
// chosen for each body, the precession by model and void states.
#include "ephemeris/positions/osculating_elements.h"

#include "core/engine/element_vector_source.h"
#include "core/engine/iers_model.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemlib/ephemlib.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_ephemlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;
constexpr double TwoPi = 2.0 * Pi;

double AngleDifference(double a, double b)
{
    return std::remainder(a - b, TwoPi);
}

// JPL Small-Body Database osculating elements at JD 2459800.5 (TDB),
// heliocentric, mean ecliptic and equinox of J2000, as Debian's kstars-data
// 5:3.6.2-2 ships them in /usr/share/kstars/asteroids.dat (orbit solutions
// 48, JPL 53, JPL 127 and 36).
struct SbdbElements {
    const char* name;
    BodyId id;
    double a, e, iDeg, nodeDeg, periDeg, meanAnomalyDeg;
};

const SbdbElements Sbdb[] = {
    {"Ceres", CeresId, 2.766619044655007, .07863575691875528, 10.58679512153367, 80.2664361119415,
     73.53162522557164, 334.3271698971151},
    {"Pallas", PallasId, 2.769463340774141, .229986445975499, 34.92714126736759, 172.9179047880803,
     310.8426241527283, 315.0911121671828},
    {"Juno", JunoId, 2.670422183695509, .256775023053242, 12.992225866813, 169.8459410858143, 247.8039388757044,
     306.6224068399492},
    {"Vesta", VestaId, 2.361987199696643, .08840189374260063, 7.140782834645754, 103.800809741353,
     151.2577798334132, 61.19229900418838},
};

}  // namespace

// The built-in orbits of these four hold their positions to 1 arcsecond
// (about 5e-6 of the distance) against JPL's solutions over 25 years: the
// angles are held to 1 arcsecond, a to 5e-6 of itself and e to 5e-6. (They
// agree to about 0.3 arcsecond and 1e-8 today.)
TEST(OsculatingElements, BuiltInMinorPlanetsAgreeWithTheSmallBodyDatabase)
{
    testing_support::EngineGlobalsGuard engine;
    const double arcsecond = Degree / 3600.0;
    for (const SbdbElements& sbdb : Sbdb) {
        SCOPED_TRACE(sbdb.name);
        OrbitalElements el;
        ASSERT_FALSE(OsculatingElements(2459800.5, sbdb.id, el, "O000"));
        EXPECT_NEAR(el.a, sbdb.a, 5e-6 * sbdb.a);
        EXPECT_NEAR(el.e, sbdb.e, 5e-6);
        EXPECT_NEAR(el.i, sbdb.iDeg * Degree, arcsecond);
        EXPECT_NEAR(AngleDifference(el.node, sbdb.nodeDeg * Degree), 0.0, arcsecond);
        EXPECT_NEAR(AngleDifference(el.perihelion, sbdb.periDeg * Degree), 0.0, arcsecond);
        EXPECT_NEAR(AngleDifference(el.meanAnomaly, sbdb.meanAnomalyDeg * Degree), 0.0, arcsecond);
        // n of the two-body orbit of that a about the Sun (and the body).
        EXPECT_NEAR(el.meanMotion, std::sqrt(HeliocentricMu(sbdb.id) / (el.a * el.a * el.a)), 1e-15);
    }
    // Of the date: the equinox moved by 22.6 years of precession (about 0.32 degree).
    OrbitalElements ofDate;
    ASSERT_FALSE(OsculatingElements(2459800.5, CeresId, ofDate, "O100"));
    EXPECT_NEAR(AngleDifference(ofDate.node, Sbdb[0].nodeDeg * Degree) / Degree, 0.31, 0.03);
}

TEST(ElementVector, EarthMoonBarycentreAndMarsAgreeWithVsop87)
{
    testing_support::EngineGlobalsGuard engine;
    struct Vsop87 {
        BodyId id;
        double L, a, k, h, q, p;
    };
    // VSOP87, main version (elliptic elements, ecliptic and equinox J2000),
    // Bretagnon & Francou 1988: the check values of its distribution for
    // JD 2451545.0.
    const Vsop87 cases[] = {
        {EarthMoonBarycentreId, 1.7534128816, 0.9999964222, -0.0037339066, 0.0162796346, -0.0000006036, 0.00000063},
        {MarsId, 6.2038757099, 1.5236789887, 0.0853133078, -0.0378067117, 0.0104705229, 0.01228626},
    };
    // The elements come from VSOP87B's coordinates turned through the FK5
    // equator (with the Earth-Moon barycentre from the Earth and the Moon):
    // held to 1e-6 (0.2 arcsecond in L), q and p to 5e-7 (the check values
    // give p to 4e-7 only).
    for (const Vsop87& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.id);
        double v[6];
        ASSERT_FALSE(ElementVector(2451545.0, nullptr, c.id, v, "O000"));
        EXPECT_NEAR(AngleDifference(v[0], c.L), 0.0, 1e-6);
        EXPECT_NEAR(v[1], c.a, 1e-6);
        EXPECT_NEAR(v[2], c.k, 1e-6);
        EXPECT_NEAR(v[3], c.h, 1e-6);
        EXPECT_NEAR(v[4], c.q, 5e-7);
        EXPECT_NEAR(v[5], c.p, 5e-7);
    }
}

TEST(OsculatingElements, PosvelGivesBackTheStateTheElementsCameFrom)
{
    testing_support::EngineGlobalsGuard engine;
    struct Frame {
        const char* elementsCode;
        const char* stateCode;
    };
    const Frame frames[] = {{"O000", "0E00"}, {"O100", "0EP0"}};
    for (const Frame& frame : frames) {
        for (BodyId id : {MercuryId, EarthId, EarthMoonBarycentreId, MarsId, JupiterId, NeptuneId, PlutoId, CeresId,
                          JunoId, 501}) {
            SCOPED_TRACE(testing::Message() << "body " << id << " " << frame.elementsCode);
            const double jd = 2455000.5;
            OrbitalElements el;
            ASSERT_FALSE(OsculatingElements(jd, id, el, frame.elementsCode));
            const double values[7] = {el.a, el.e, el.i, el.node, el.perihelion, el.meanAnomaly, el.meanMotion};
            double back[6];
            ASSERT_FALSE(Posvel(values, back, HeliocentricMu(id)));
            double state[8];
            ASSERT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, jd), id, SunId, frame.stateCode, state));
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(back[k], state[k], 1e-12);
                EXPECT_NEAR(back[k + 3], state[k + 3], 1e-14);
            }
        }
    }
}

TEST(OsculatingElements, TheMoonsMeanAnomalyIsDerivedOfDateBeforeItsOrbitIsPrecessed)
{
    testing_support::EngineGlobalsGuard engine;
    const double jd = 2460000.5;
    double raw[7];
    MoonOrbit(jd, raw);
    OrbitalElements ofDate;
    ASSERT_FALSE(OsculatingElements(jd, MoonId, ofDate, "O100"));
    EXPECT_EQ(ofDate.a, raw[0]);
    EXPECT_EQ(ofDate.i, raw[2]);
    EXPECT_EQ(ofDate.node, raw[3]);
    EXPECT_EQ(ofDate.perihelion, raw[4]);
    EXPECT_EQ(ofDate.meanMotion, raw[6]);  // the mean longitude stays in seventh place
    EXPECT_NEAR(AngleDifference(ofDate.meanAnomaly, raw[6] - raw[3] - raw[4]), 0.0, 1e-15);

    OrbitalElements j2000;
    ASSERT_FALSE(OsculatingElements(jd, MoonId, j2000, "O000"));
    double i = raw[2], node = raw[3], peri = raw[4];
    PrecessElements(J2000Instant, InstantFromJD(TimeScaleTT, jd), i, node, peri);
    EXPECT_EQ(j2000.i, i);
    EXPECT_EQ(j2000.node, node);
    EXPECT_EQ(j2000.perihelion, peri);
    // 23 years of precession move the node by about 0.32 degrees.
    EXPECT_NEAR(AngleDifference(j2000.node, raw[3]) / Degree, -0.32, 0.05);
    // The mean anomaly is counted from the perigee, in the orbit: the same
    // in both frames; the mean longitude moves with the node and perigee.
    EXPECT_NEAR(AngleDifference(j2000.meanAnomaly, ofDate.meanAnomaly), 0.0, 1e-15);
    EXPECT_NEAR(AngleDifference(j2000.meanMotion, node + peri + ofDate.meanAnomaly), 0.0, 1e-15);

    // At J2000 itself both frames agree.
    OrbitalElements a, b;
    ASSERT_FALSE(OsculatingElements(2451545.0, MoonId, a, "O000"));
    ASSERT_FALSE(OsculatingElements(2451545.0, MoonId, b, "O100"));
    EXPECT_NEAR(a.i, b.i, 1e-14);
    EXPECT_NEAR(AngleDifference(a.node, b.node), 0.0, 1e-14);
    EXPECT_NEAR(AngleDifference(a.perihelion, b.perihelion), 0.0, 1e-14);
}

// The Moon's mean anomaly of Meeus, Astronomical Algorithms (2nd ed.),
// (47.4), in degrees, T in Julian centuries of TT from J2000.
double MeeusMoonMeanAnomaly(double jdTT)
{
    const double t = (jdTT - 2451545.0) / 36525.0;
    return 134.9633964 + 477198.8675055 * t + 0.0087414 * t * t + t * t * t / 69699.0
        - t * t * t * t / 14712000.0;
}

TEST(OsculatingElements, TheMoonsMeanAnomalyIsTheSameInBothFrames)
{
    testing_support::EngineGlobalsGuard engine;
    // 1600 January 1, 2025 January 1 and 2400 January 1, 0h TT.
    for (const double jd : {2305447.5, 2460676.5, 2597641.5}) {
        SCOPED_TRACE(testing::Message() << "JD " << jd);
        const double expected = MeeusMoonMeanAnomaly(jd) * Degree;
        OrbitalElements j2000, ofDate;
        double vj2000[6], vOfDate[6];
        ASSERT_FALSE(ElementVector(jd, &j2000, MoonId, vj2000, "0000"));
        ASSERT_FALSE(ElementVector(jd, &ofDate, MoonId, vOfDate, "01P0"));
        EXPECT_NEAR(AngleDifference(j2000.meanAnomaly, expected) / Degree, 0.0, 1e-6);
        EXPECT_NEAR(AngleDifference(ofDate.meanAnomaly, expected) / Degree, 0.0, 1e-6);
        // The mean longitude referred to J2000 trails the one of date by
        // the general precession in longitude, 5029" a century.
        const double years = (jd - 2451545.0) / 365.25;
        EXPECT_NEAR(AngleDifference(vj2000[0], vOfDate[0]) / Degree, -years * 5029.0 / 3600.0 / 100.0,
                    0.02 * std::fabs(years) / 100.0 + 1e-6);
    }
}

TEST(OsculatingElements, PrecessionFollowsTheModelAndTakesTheSourceFirst)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::RecordingEphemLib library;
    const Instant source = InstantFromJD(TimeScaleTT, 2460000.25);
    double i = 0.1, node = 0.2, peri = 0.3;
    for (const std::uint8_t flag : {std::uint8_t{1}, std::uint8_t{0}}) {
        IersModelFlag = flag;
        library.ClearCalls();
        PrecessElements(J2000Instant, source, i, node, peri);
        const char* expected = flag ? "IERSpreOrb" : "IAUpreOrb";
        ASSERT_EQ(library.CountOf(expected), 1) << expected;
        EXPECT_EQ(library.Calls().size(), 1u);
        const std::vector<double> args = library.CallsTo(expected)[0].args;
        EXPECT_EQ(args, (std::vector<double>{2460000.0, 0.25, 2451545.0, 0.0, 0.1, 0.2, 0.3}));
    }
}

TEST(OsculatingElements, AMeanAnomalyOfExactlyZeroIsAFullTurn)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::RecordingEphemLib library;
    const double orbit[7] = {384400.0, 0.0549, 0.09, 1.0, 2.0, 0.7, 3.0};  // L - node - omega = 0
    std::copy(orbit, orbit + 7, library.moonOrbit);
    OrbitalElements el;
    ASSERT_FALSE(OsculatingElements(2455000.5, MoonId, el, "O100"));
    EXPECT_EQ(el.meanAnomaly, TwoPi);
    EXPECT_EQ(library.CountOf("IERSpreOrb") + library.CountOf("IAUpreOrb"), 0);

    struct Case {
        double angle, reduced;
    };
    const Case cases[] = {{0.0, TwoPi},         {-TwoPi, TwoPi},         {1.0, 1.0},
                          {-1.0, TwoPi - 1.0},  {TwoPi + 1.0, 1.0},      {-3 * TwoPi - 0.5, TwoPi - 0.5}};
    for (const Case& c : cases)
        EXPECT_NEAR(ReduceAnomaly(c.angle), c.reduced, 1e-12) << c.angle;
    // The mean longitude of the element vector is reduced the same way.
    const double elements[8] = {1.5, 0.1, 0.03, 1.0, 2.0, -3.0, 0.009, 0.0};  // node + omega + M = 0
    std::copy(elements, elements + 8, library.elements);
    double v[6];
    ASSERT_FALSE(ElementVector(2455000.5, nullptr, MarsId, v, "O000"));
    EXPECT_EQ(v[0], TwoPi);
}

TEST(OsculatingElements, TheGravitationalParameterOfEachBody)
{
    const double sun = PlanetGMTable[0];
    struct Case {
        BodyId id;
        double mu;
    };
    const Case cases[] = {
        {MercuryId, sun + PlanetGMTable[1]},  {EarthId, sun + PlanetGMTable[3]},
        {EarthMoonBarycentreId, sun + PlanetGMTable[3]}, {MarsId, sun + PlanetGMTable[4]},
        {PlutoId, sun + PlanetGMTable[9]},    {CeresId, sun + PlanetGMTable[10]},
        {PallasId, sun + PlanetGMTable[11]},  {JunoId, sun},
        {VestaId, sun + PlanetGMTable[12]},   {LoadedMinorPlanetId(0), sun},
        {LoadedMinorPlanetId(12), sun},       {501, sun + PlanetGMTable[5]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeliocentricMu(c.id), c.mu) << c.id;

    // Classel gets that mu.
    testing_support::EngineGlobalsGuard engine;
    testing_support::RecordingEphemLib library;
    for (BodyId id : {JunoId, VestaId, CeresId, MarsId}) {
        library.ClearCalls();
        OrbitalElements el;
        ASSERT_FALSE(OsculatingElements(2455000.5, id, el, "O000")) << id;
        ASSERT_EQ(library.CountOf("Classel"), 1) << id;
        EXPECT_EQ(library.CallsTo("Classel")[0].args.back(), HeliocentricMu(id)) << id;
    }
}

TEST(OsculatingElements, AVoidStateGivesNoElements)
{
    testing_support::EngineGlobalsGuard engine;
    for (const auto& [id, jd] : {std::pair{SunId, 2451545.0}, std::pair{CeresId, 2400000.5},
                                 std::pair{LoadedMinorPlanetId(3), 2451545.0}}) {
        OrbitalElements el;
        el.a = 7.0;
        EXPECT_TRUE(OsculatingElements(jd, id, el, "O000")) << id;
        EXPECT_EQ(el.a, 0.0);
        EXPECT_EQ(el.meanMotion, 0.0);
        double v[6] = {1, 1, 1, 1, 1, 1};
        EXPECT_TRUE(ElementVector(jd, nullptr, id, v, "O000")) << id;
        for (double x : v)
            EXPECT_EQ(x, 0.0);
    }
    // The library is never asked for elements of a void state.
    testing_support::RecordingEphemLib library;
    OrbitalElements el;
    EXPECT_TRUE(OsculatingElements(2451545.0, SunId, el, "O000"));
    EXPECT_EQ(library.CountOf("Classel"), 0);
}

TEST(ElementVector, TheEngineServesTheOrbitalElementsFrame)
{
    testing_support::EngineGlobalsGuard engine;
    ScopedElementVectorSource source(OsculatingElementsSource());
    const Instant t = InstantFromJD(TimeScaleTT, 2455000.5);
    double state[8];
    ASSERT_FALSE(ComputeBodyState(t, MarsId, SunId, "O000", state));
    double v[6];
    OrbitalElements el;
    ASSERT_FALSE(ElementVector(2455000.5, &el, MarsId, v, "O000"));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(state[k], v[k]) << k;
    EXPECT_NEAR(v[1], el.a, 0.0);
    EXPECT_NEAR(std::hypot(v[2], v[3]), el.e, 1e-15);
    EXPECT_NEAR(std::hypot(v[4], v[5]), std::sin(el.i / 2), 1e-15);
    EXPECT_TRUE(ComputeBodyState(t, SunId, SunId, "O000", state));
}
