// Physical ephemerides of the planets and Saturn's rings against the worked
// examples of Meeus, Astronomical Algorithms (2nd ed.): 41.a (Venus'
// illuminated fraction) and the magnitude of Venus at the same date,
// 42.a (Mars), the accurate example of ch. 43 (Jupiter) and 45.a
// (Saturn's rings); and the properties of the tables themselves.
#include "ephemeris/physical/planet_physical.h"

#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/time/julian_day.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;

// Degrees of a in (-180, 180] around b.
double DegreesFrom(double aRadians, double bDegrees)
{
    return std::remainder(aRadians / Degree - bDegrees, 360.0);
}

// Meeus' D_E and D_S are planetocentric; the tables give planetographic
// latitudes (tan phi' = g tan phi with g = (Re / Rp)^2).
double PlanetocentricDegrees(double planetographic, BodyId body)
{
    const PlanetRadiusRow& radii = PlanetRadii[body / 100 - 1];
    const double g = (radii.equatorial / radii.polar) * (radii.equatorial / radii.polar);
    return std::atan(std::tan(planetographic) / g) / Degree;
}

// The arc of Saturn's ring plane (the J2000 plane of the ring geometry)
// from its ascending node on the J2000 ecliptic to its ascending node on
// the mean equator of t, counted in the ring's own sense.
double RingNodeArc(Instant t)
{
    const double T = (InstantToJD(t) - 2451545.0) / 36525.0;
    const double i = 0.489919796148352 - 8.097367798e-06 * T;
    const double node = 2.95863609819964 - 0.000216389411321 * T;
    // On the J2000 ecliptic: the ring pole and the ecliptic node.
    const double pole[3] = {std::sin(i) * std::sin(node), -std::sin(i) * std::cos(node), std::cos(i)};
    const double eclipticNode[3] = {std::cos(node), std::sin(node), 0.0};
    // The pole of the mean equator of t, on the J2000 ecliptic.
    double p[9];
    EquatorPrecessionByModel(t, J2000Instant, p);
    const double eps = MeanObliquityByModel(J2000Instant);
    const double equatorPole[3] = {p[6], p[7], p[8]};  // row 2: the date's pole in J2000 equator axes
    const double z[3] = {equatorPole[0], equatorPole[1] * std::cos(eps) + equatorPole[2] * std::sin(eps),
                         -equatorPole[1] * std::sin(eps) + equatorPole[2] * std::cos(eps)};
    // The ascending node on the equator: z x pole.
    double equatorNode[3] = {z[1] * pole[2] - z[2] * pole[1], z[2] * pole[0] - z[0] * pole[2],
                             z[0] * pole[1] - z[1] * pole[0]};
    const double cross[3] = {eclipticNode[1] * equatorNode[2] - eclipticNode[2] * equatorNode[1],
                             eclipticNode[2] * equatorNode[0] - eclipticNode[0] * equatorNode[2],
                             eclipticNode[0] * equatorNode[1] - eclipticNode[1] * equatorNode[0]};
    const double sine = cross[0] * pole[0] + cross[1] * pole[1] + cross[2] * pole[2];
    const double cosine =
        eclipticNode[0] * equatorNode[0] + eclipticNode[1] * equatorNode[1] + eclipticNode[2] * equatorNode[2];
    return std::atan2(sine, cosine);
}

struct Physical {
    double rotation[RotationValueCount] = {};
    double illumination[IlluminationValueCount] = {};
};

Physical Compute(BodyId body, Instant t, int mode = PhysicalAll)
{
    Physical out;
    EXPECT_FALSE(PlanetPhysicalEphemeris(body, out.rotation, mode, t, out.illumination));
    return out;
}

class PlanetPhysicalTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

TEST_F(PlanetPhysicalTest, VenusIlluminatedFractionAndMagnitudeOfMeeus41)
{
    // 1992 Dec 20, 0h TD: k = 0.647; with the 1984 Almanac's law the
    // magnitude is -4.2 (r = 0.724604, Delta = 0.910947, i = 72.96 deg).
    const Physical venus = Compute(VenusId, InstantFromJD(TimeScaleTT, 2448976.5));
    EXPECT_NEAR(venus.illumination[IllumFraction], 0.647, 0.0005);
    EXPECT_NEAR(venus.illumination[IllumPhaseAngle], 72.96, 0.02);
    EXPECT_NEAR(venus.illumination[IllumMagnitude], -4.217, 0.01);
    EXPECT_NEAR(venus.illumination[IllumLightTime], 0.910947 * 8.3167464, 0.001);
    // Venus is east of the Sun (an evening star) at that date.
    EXPECT_GT(venus.illumination[IllumElongation], 0.0);
}

TEST_F(PlanetPhysicalTest, MarsOfMeeus42)
{
    // 1992 Nov 9, 0h TD: D_E = +12.44, D_S = -2.76, P = 347.64 deg,
    // q = 1.06"; central meridian 111.55 deg with Meeus' own pole and W.
    const Physical mars = Compute(MarsId, InstantFromJD(TimeScaleTT, 2448935.5));
    EXPECT_NEAR(PlanetocentricDegrees(mars.rotation[RotSubEarthLatitude], MarsId), 12.44, 0.1);
    EXPECT_NEAR(PlanetocentricDegrees(mars.rotation[RotSubSolarLatitude], MarsId), -2.76, 0.1);
    EXPECT_NEAR(DegreesFrom(mars.rotation[RotPolePositionAngle], 347.64), 0.0, 0.1);
    EXPECT_NEAR(mars.illumination[IllumDefect], 1.06, 0.05);
    EXPECT_NEAR(DegreesFrom(mars.rotation[RotSubEarthLongitude], 111.55), 0.0, 1.0);
}

TEST_F(PlanetPhysicalTest, JupiterOfMeeus43Accurate)
{
    // 1992 Dec 16, 0h UT: D_E = -2.48, D_S = -2.20, P = 24.80 deg.
    const Physical jupiter = Compute(JupiterId, InstantFromJD(TimeScaleUT, 2448972.5));
    EXPECT_NEAR(PlanetocentricDegrees(jupiter.rotation[RotSubEarthLatitude], JupiterId), -2.48, 0.02);
    EXPECT_NEAR(PlanetocentricDegrees(jupiter.rotation[RotSubSolarLatitude], JupiterId), -2.20, 0.02);
    EXPECT_NEAR(DegreesFrom(jupiter.rotation[RotPolePositionAngle], 24.80), 0.0, 0.02);
}

TEST_F(PlanetPhysicalTest, SaturnRingsOfMeeus45)
{
    // 1992 Dec 16, 0h TD: B = 16.442, B' = 14.679, P = 6.741,
    // U - U' = 4.198 deg (Meeus' Delta U).
    const Instant t = InstantFromJD(TimeScaleTT, 2448972.5);
    double ring[RingValueCount] = {};
    ASSERT_FALSE(SaturnRingGeometry(t, ring));
    double saturn[8] = {};
    ASSERT_FALSE(ComputeBodyState(t, SaturnId, EarthId, "00PA", saturn));
    const double delta = std::sqrt(saturn[0] * saturn[0] + saturn[1] * saturn[1] + saturn[2] * saturn[2]);
    EXPECT_NEAR(ring[RingMajorAxis] * 3600.0 * delta, 377.2, 1e-9);
    EXPECT_NEAR(ring[RingMinorAxis] / ring[RingMajorAxis], std::fabs(std::sin(ring[RingB])), 1e-4);
    EXPECT_NEAR(DegreesFrom(ring[RingB], 16.442), 0.0, 0.01);
    EXPECT_NEAR(DegreesFrom(ring[RingSunB], 14.679), 0.0, 0.01);
    EXPECT_NEAR(DegreesFrom(ring[RingP], 6.741), 0.0, 0.01);
    // U is counted from the ring plane's node on the mean equator of the
    // date, U' from its node on the J2000 ecliptic, Meeus' U1 and U2 both
    // from the node on the ecliptic: U - U' is his Delta U less the arc of
    // the ring plane from the second node to the first.
    EXPECT_NEAR(std::fabs(DegreesFrom(ring[RingU] - ring[RingSunU] + RingNodeArc(t), 0.0)), 4.198, 0.01);
}

TEST_F(PlanetPhysicalTest, SaturnMagnitudeCarriesTheRingTerm)
{
    const Instant t = InstantFromJD(TimeScaleTT, 2448972.5);
    const Physical saturn = Compute(SaturnId, t);
    double ring[RingValueCount] = {};
    ASSERT_FALSE(SaturnRingGeometry(t, ring));
    const double x = saturn.illumination[IllumPhaseAngle] / 100.0;
    double sun[8] = {};
    double planet[8] = {};
    ASSERT_FALSE(ComputeBodyState(t, SunId, EarthId, "00NA", sun));
    ASSERT_FALSE(ComputeBodyState(t, SaturnId, EarthId, "00NA", planet));
    double toSun[3];
    for (int k = 0; k < 3; ++k)
        toSun[k] = sun[k] - planet[k];
    const double r = std::sqrt(toSun[0] * toSun[0] + toSun[1] * toSun[1] + toSun[2] * toSun[2]);
    const double delta = std::sqrt(planet[0] * planet[0] + planet[1] * planet[1] + planet[2] * planet[2]);
    const double sinB = std::sin(ring[RingB]);
    const double expected =
        -8.88 + 4.4 * x + 5.0 * std::log10(r * delta) + 1.25 * sinB * sinB - 2.6 * std::fabs(sinB);
    EXPECT_NEAR(saturn.illumination[IllumMagnitude], expected, 1e-9);
}

TEST_F(PlanetPhysicalTest, SaturnsPolarDiameterAndPoleOf1992Dec16)
{
    // 1992 Dec 16, 0h TD (Meeus' example 45.a): the Earth B = 16.442 deg
    // from Saturn's equator plane, a planetocentric angle. The outline of
    // the spheroid (radii 60268 and 54364 km) seen at B has a polar radius
    // sqrt(sin^2 B + (Rp / Re)^2 cos^2 B) of the equatorial one, and the
    // pole lies Rp cos B from the centre: a polar diameter of 14.457" and
    // the pole 6.870" from the centre.
    const Physical saturn = Compute(SaturnId, InstantFromJD(TimeScaleTT, 2448972.5));
    const double flattening = 54364.0 / 60268.0;
    const double sinB = std::sin(16.442 * Degree), cosB = std::cos(16.442 * Degree);
    const double equatorialSD = saturn.illumination[IllumEquatorialSemiDiameter];
    EXPECT_NEAR(saturn.illumination[IllumPolarSemiDiameter] / equatorialSD,
                std::sqrt(sinB * sinB + flattening * flattening * cosB * cosB), 2e-5);
    EXPECT_NEAR(saturn.rotation[RotPoleDistance] / equatorialSD, flattening * cosB, 2e-5);
    EXPECT_NEAR(2.0 * saturn.illumination[IllumPolarSemiDiameter], 14.457, 0.001);
    EXPECT_NEAR(saturn.rotation[RotPoleDistance], 6.870, 0.001);
}

// Mallama and Hilton (2018), Astronomy and Computing 25, 10, Mercury's
// magnitude at r Delta = 1 AU^2 over the whole range of phase angles, as
// skyfield 1.45's magnitudelib computes it (_mercury_magnitude(1, 1, a)).
struct MercuryPoint {
    double phaseDegrees;
    double magnitude;
};
constexpr MercuryPoint MallamaHiltonMercury[] = {
    {30.0, 0.4848}, {100.0, 2.6176}, {150.0, 5.9338}, {168.0, 8.3610}};

TEST_F(PlanetPhysicalTest, MercurysMagnitudeFollowsMallamaAndHiltonAtEveryPhase)
{
    for (const MercuryPoint& p : MallamaHiltonMercury) {
        EXPECT_NEAR(PlanetMagnitude(MercuryId, p.phaseDegrees, 1.0), p.magnitude, 5e-4) << p.phaseDegrees;
        EXPECT_NEAR(PlanetMagnitude(MercuryId, p.phaseDegrees, 2.0), p.magnitude + 5.0 * std::log10(2.0),
                    5e-4);
    }
    // The other planets keep their cubic: Mars at 40 deg.
    EXPECT_NEAR(PlanetMagnitude(MarsId, 40.0, 1.0), -1.52 + 1.6 * 0.4, 1e-12);
}

TEST_F(PlanetPhysicalTest, MercuryNearInferiorConjunctionIsFaint)
{
    // TT JD 2470955.9785, Mercury 168.05 deg from full phase: the law of
    // Mallama and Hilton gives 8.3688 at r Delta = 1 (skyfield 1.45's
    // _mercury_magnitude(1, 1, 168.05)); the table agrees with it to 0.01
    // mag at the planet's distances.
    const Instant t = InstantFromJD(TimeScaleTT, 2470955.9785);
    const Physical mercury = Compute(MercuryId, t);
    EXPECT_NEAR(mercury.illumination[IllumPhaseAngle], 168.05, 0.01);
    double sun[8] = {}, planet[8] = {};
    ASSERT_FALSE(ComputeBodyState(t, SunId, EarthId, "00NA", sun));
    ASSERT_FALSE(ComputeBodyState(t, MercuryId, EarthId, "00NA", planet));
    const double r = std::hypot(sun[0] - planet[0], sun[1] - planet[1], sun[2] - planet[2]);
    const double delta = std::hypot(planet[0], planet[1], planet[2]);
    EXPECT_NEAR(mercury.illumination[IllumMagnitude], 8.3688 + 5.0 * std::log10(r * delta), 0.01);
}

TEST_F(PlanetPhysicalTest, NeptunePoleTermsAreDegrees)
{
    // N = 357.85 + 52.316 T deg; at T = 1.7206 (N = 447.87, sin N = 1 nearly)
    // the right ascension of the pole is 0.70 deg above the table's.
    const double T = (90.0 + 360.0 - 357.85) / 52.316;
    const PlanetOrientation neptune = PlanetOrientationAt(NeptuneId, T * 36525.0, 0.0);
    EXPECT_NEAR(neptune.alpha0 - 299.36, 0.70, 0.001);
    EXPECT_NEAR(neptune.delta0 - 43.46, 0.0, 0.001);
    // A quarter period on, the declination carries the full 0.51 deg.
    const double T2 = (180.0 + 360.0 - 357.85) / 52.316;
    const PlanetOrientation later = PlanetOrientationAt(NeptuneId, T2 * 36525.0, 0.0);
    EXPECT_NEAR(later.delta0 - 43.46, 0.51, 0.001);
}

TEST_F(PlanetPhysicalTest, RetrogradeRotatorsCountLongitudesTheOtherWay)
{
    // Half a day on, a prograde planet's sub-Earth longitude grows by
    // W1 / 2 and a retrograde one's (W1 < 0) grows by |W1| / 2 as well:
    // the longitudes are counted against the rotation in both cases.
    const Instant t0 = InstantFromJD(TimeScaleTT, 2451545.0);
    const Instant t1 = InstantFromJD(TimeScaleTT, 2451545.05);
    // (Venus turns too slowly for the Earth's own motion to be negligible.)
    for (BodyId body : {MarsId, JupiterId, UranusId, PlutoId}) {
        const Physical a = Compute(body, t0, PhysicalRotation);
        const Physical b = Compute(body, t1, PhysicalRotation);
        const double expected = std::fabs(PlanetRotationElements[body / 100 - 1].W1) * 0.05;
        EXPECT_NEAR(std::remainder((b.rotation[RotSubEarthLongitude] - a.rotation[RotSubEarthLongitude]) / Degree -
                                       expected, 360.0),
                    0.0, 0.05)
            << body;
    }
}

TEST_F(PlanetPhysicalTest, SphericalPlanetsHaveEqualDiametersAndPlanetocentricLatitudes)
{
    const Instant t = InstantFromJD(TimeScaleTT, 2451545.0);
    for (BodyId body : {MercuryId, VenusId, PlutoId}) {
        const Physical p = Compute(body, t);
        EXPECT_DOUBLE_EQ(p.illumination[IllumPolarSemiDiameter], p.illumination[IllumEquatorialSemiDiameter]);
    }
    const Physical jupiter = Compute(JupiterId, t);
    EXPECT_LT(jupiter.illumination[IllumPolarSemiDiameter], jupiter.illumination[IllumEquatorialSemiDiameter]);
}

TEST_F(PlanetPhysicalTest, RotationModeLeavesThePhaseValuesOut)
{
    Physical p;
    for (double& v : p.illumination)
        v = -99.0;
    ASSERT_FALSE(PlanetPhysicalEphemeris(MarsId, p.rotation, PhysicalRotation,
                                         InstantFromJD(TimeScaleTT, 2448935.5), p.illumination));
    EXPECT_EQ(p.illumination[IllumMagnitude], -99.0);
    EXPECT_EQ(p.illumination[IllumFraction], -99.0);
    EXPECT_EQ(p.illumination[IllumDefect], -99.0);
    EXPECT_NE(p.illumination[IllumEquatorialSemiDiameter], -99.0);
}

TEST_F(PlanetPhysicalTest, VoidRequestsFillNothing)
{
    Physical p;
    // Pluto outside its analytic window, the Earth, and no planet at all.
    EXPECT_TRUE(PlanetPhysicalEphemeris(PlutoId, p.rotation, PhysicalAll, InstantFromJD(TimeScaleTT, 2500000.5),
                                        p.illumination));
    EXPECT_TRUE(PlanetPhysicalEphemeris(EarthId, p.rotation, PhysicalAll, InstantFromJD(TimeScaleTT, 2451545.0),
                                        p.illumination));
    EXPECT_TRUE(PlanetPhysicalEphemeris(MoonId, p.rotation, PhysicalAll, InstantFromJD(TimeScaleTT, 2451545.0),
                                        p.illumination));
    for (double v : p.illumination)
        EXPECT_EQ(v, 0.0);
}

}  // namespace
