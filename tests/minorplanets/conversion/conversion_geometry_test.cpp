// The geometry behind the conversion filters: two-body positions, the
// Earth's direction, the distances to the Earth's orbit, the magnitude at
// opposition, and the list of numbers and names.
#include "minorplanets/conversion/asteroid_list.h"
#include "minorplanets/conversion/conversion_filters.h"
#include "minorplanets/conversion/kepler_position.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/conversion/orbit_near_earth_orbit.h"
#include "tests/minorplanets/ceres_horizons_fixture.h"

#include "ephemlib/ephemlib.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = 0.017453292519943295;

TEST(KeplerPosition, AgreesWithTheTwoBodyStateAtAndAfterTheEpoch)
{
    const double mu = MinorPlanetGM(1);
    double elements[7];
    std::copy(ceres_horizons::Elements, ceres_horizons::Elements + 6, elements);
    elements[6] = std::sqrt(mu / std::pow(elements[0], 3));
    double start[6];
    ASSERT_FALSE(StateFromElements(1, ceres_horizons::Elements, start));
    for (double dt : {0.0, 300.0, -777.0}) {
        double expected[6];
        ASSERT_FALSE(UniVar(ceres_horizons::EpochJD + dt, ceres_horizons::EpochJD, mu, start, expected));
        double position[3];
        const double alpha = KeplerPosition(elements, dt, position);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(position[k], expected[k], 1e-9) << dt;
        double expectedAlpha = std::atan2(expected[1], expected[0]);
        if (expectedAlpha <= 0.0)
            expectedAlpha += 2.0 * std::numbers::pi;
        EXPECT_NEAR(alpha, expectedAlpha, 1e-9) << dt;
        EXPECT_GT(alpha, 0.0);
        EXPECT_LE(alpha, 2.0 * std::numbers::pi);
    }
    // Horizons' own state at the epoch (J2000 ecliptic) turned to the equator.
    double horizons[6];
    std::copy(ceres_horizons::State, ceres_horizons::State + 6, horizons);
    MinorPlanetEclipticToEquator(horizons);
    double position[3];
    KeplerPosition(elements, 0.0, position);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(position[k], horizons[k], 1e-6);
}

TEST(EarthRightAscension, IsOppositeTheSunOfMeeus)
{
    // Meeus, Astronomical Algorithms (2nd ed.), beside example 25.b: the
    // Sun's apparent right ascension on 1992-10-13 0h TD by the full VSOP87
    // is 13h13m30.749s. The geometric direction differs by the aberration
    // (about 1.3 s of time here).
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    const double sunSeconds = (13.0 * 60.0 + 13.0) * 60.0 + 30.749;
    const double expected = std::fmod(sunSeconds / 240.0 * Degree + std::numbers::pi, 2.0 * std::numbers::pi);
    const double alpha = EarthRightAscension(2448908.5);
    EXPECT_NEAR((alpha - expected) / Degree * 240.0, 1.3, 0.1);
}

TEST(OrbitNearEarthOrbit, DistancesOfWorkedOrbits)
{
    // a = 1, e = 0.2, i = 30 deg: p = 0.96, cos(nu) = -0.2 at 1 AU.
    struct Case {
        double w;
        double expected[4];
    };
    const Case cases[] = {
        {90.0 * Degree, {0.1, 0.1, 0.04, 0.04}},
        {0.0, {0.5 * std::sqrt(0.96), 0.5 * std::sqrt(0.96), 0.2, 0.2}},
    };
    for (const Case& c : cases) {
        const double elements[4] = {1.0, 0.2, 30.0 * Degree, c.w};
        double out[4];
        ASSERT_FALSE(OrbitNearEarthOrbit(elements, out));
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(out[k], c.expected[k], 1e-12) << c.w << " " << k;
    }
}

TEST(OrbitNearEarthOrbit, OrbitsThatNeverReachOneAuHaveNoCrossing)
{
    double out[4];
    // Wholly inside 1 AU (Q = 0.77).
    const double inside[4] = {0.7, 0.1, 5.0 * Degree, 40.0 * Degree};
    ASSERT_FALSE(OrbitNearEarthOrbit(inside, out));
    EXPECT_EQ(out[0], DBL_MAX);
    EXPECT_EQ(out[1], DBL_MAX);
    EXPECT_TRUE(std::isfinite(out[2]) && std::isfinite(out[3]));
    // Just outside (q = 1.02): the height of the perihelion.
    const double outside[4] = {1.2, 0.15, 10.0 * Degree, 30.0 * Degree};
    ASSERT_FALSE(OrbitNearEarthOrbit(outside, out));
    EXPECT_NEAR(out[0], std::sin(10.0 * Degree) * 0.5, 1e-12);
    EXPECT_EQ(out[1], DBL_MAX);
    // Far outside: no height at all.
    const double far[4] = {2.0, 0.1, 10.0 * Degree, 30.0 * Degree};
    ASSERT_FALSE(OrbitNearEarthOrbit(far, out));
    EXPECT_EQ(out[0], DBL_MAX);
    // A circle of 1 AU in the ecliptic touches everywhere.
    const double circle[4] = {1.0, 0.0, 0.0, 0.0};
    ASSERT_FALSE(OrbitNearEarthOrbit(circle, out));
    for (double d : out)
        EXPECT_EQ(d, 0.0);
}

// Three orbits with perihelia between 1.05 and 1.3 AU whose nearest
// approach to the Earth's orbit lies away from their nodes and their points
// at 1 AU: the least distances of an audit's dense search over the true
// anomaly (0.172, 0.227 and 0.277 AU), where the nodal distances and
// heights alone give 0.375, 0.313 and 0.322.
struct ApproachOrbit {
    double a, e, iDegrees, wDegrees, least;
};
constexpr ApproachOrbit OrbitsNearTheEarthsAwayFromTheirNodes[] = {
    {1.617, 0.292, 5.2, 105.1, 0.172},
    {1.364, 0.118, 5.4, 78.1, 0.227},
    {1.896, 0.383, 25.6, 54.2, 0.277},
};

TEST(LeastDistanceToEarthOrbit, FindsTheNearestPointAwayFromTheNodes)
{
    for (const ApproachOrbit& orbit : OrbitsNearTheEarthsAwayFromTheirNodes) {
        const double elements[4] = {orbit.a, orbit.e, orbit.iDegrees * Degree, orbit.wDegrees * Degree};
        EXPECT_NEAR(LeastDistanceToEarthOrbit(elements), orbit.least, 0.001) << orbit.a;
        double distances[4];
        ASSERT_FALSE(OrbitNearEarthOrbit(elements, distances));
        EXPECT_GT(*std::min_element(distances, distances + 4), 0.3) << orbit.a;
    }
}

TEST(LeastDistanceToEarthOrbit, WorkedCircles)
{
    struct Case {
        double a, e, i, w, least;
    };
    const Case cases[] = {
        // In the ecliptic, 1.2 AU and 0.6 AU from the Sun.
        {1.2, 0.0, 0.0, 0.0, 0.2},
        {0.6, 0.0, 0.0, 1.0, 0.4},
        // A circle of 1 AU at any slope meets the Earth's orbit at its nodes.
        {1.0, 0.0, 30.0 * Degree, 0.3, 0.0},
        {1.0, 0.0, 90.0 * Degree, 2.0, 0.0},
        // Over the poles at 1.5 AU: nearest where it crosses the ecliptic.
        {1.5, 0.0, 90.0 * Degree, 0.0, 0.5},
        // An ellipse whose perihelion of 1.1 AU lies in the ecliptic.
        {2.2, 0.5, 20.0 * Degree, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        const double elements[4] = {c.a, c.e, c.i, c.w};
        EXPECT_NEAR(LeastDistanceToEarthOrbit(elements), c.least, 1e-9) << c.a << " " << c.i;
    }
}

TEST(LeastDistanceToEarthOrbit, RefusesWhatIsNoEllipse)
{
    for (const auto& elements :
         {std::array<double, 4> {1.0, 1.0, 0.1, 0.1}, std::array<double, 4> {-1.0, 0.1, 0.1, 0.1},
          std::array<double, 4> {NAN, 0.1, 0.1, 0.1}})
        EXPECT_EQ(LeastDistanceToEarthOrbit(elements.data()), DBL_MAX);
}

TEST(ClosestApproach, PassesOrbitsThatComeNearTheEarthsAwayFromTheirNodes)
{
    for (const ApproachOrbit& orbit : OrbitsNearTheEarthsAwayFromTheirNodes) {
        CatalogueBody body;
        const double el[7] = {
            orbit.a, orbit.e, orbit.iDegrees * Degree, 40.0 * Degree, orbit.wDegrees * Degree, 0.0, 0.0};
        std::copy(el, el + 7, body.elements);
        EXPECT_TRUE(PassesClosestApproach(body, 0.3)) << orbit.a;
        EXPECT_FALSE(PassesClosestApproach(body, orbit.least - 0.002)) << orbit.a;
    }
}

TEST(OrbitNearEarthOrbit, RefusesWhatIsNoEllipse)
{
    double out[4];
    for (const auto& elements : {std::array<double, 4>{1.0, 1.0, 0.1, 0.1}, std::array<double, 4>{-1.0, 0.1, 0.1, 0.1},
                                 std::array<double, 4>{NAN, 0.1, 0.1, 0.1}}) {
        EXPECT_TRUE(OrbitNearEarthOrbit(elements.data(), out));
        EXPECT_EQ(out[0], DBL_MAX);
    }
}

CatalogueBody CeresAt2022()
{
    // Ceres from JPL's Small-Body Database at JD 2459800.5 (as shipped in
    // Debian's kstars-data 5:3.6.2-2, asteroids.dat), H 3.33, G 0.12.
    CatalogueBody body;
    body.number = 1;
    body.H = 3.33;
    body.G = 0.12;
    const double el[6] = {2.766619044655007, 0.07863575691875528, 10.58679512153367 * Degree,
                          80.2664361119415 * Degree, 73.53162522557164 * Degree, 334.3271698971151 * Degree};
    std::copy(el, el + 6, body.elements);
    body.elements[6] = std::sqrt(MinorPlanetGM(1) / std::pow(el[0], 3));
    body.elementsEpoch = 2459800.5;
    return body;
}

TEST(OppositionSearch, CeresIn2022ShinesAtAboutSeventhMagnitude)
{
    // Ceres came to opposition on 2022 March 21 at magnitude 6.9 (as the
    // almanacs list it); from the epoch of 2022 August 9 the search looks
    // back 400 days and finds it.
    const OppositionSearch search(2459800.5);
    ASSERT_TRUE(search.Available());
    EXPECT_NEAR(search.OppositionMagnitude(CeresAt2022()), 6.9, 0.1);
}

TEST(OppositionSearch, ABodyKeepingPaceWithTheEarthIsJudgedAtTheLastDateScanned)
{
    // On the Earth's own orbit a quarter turn ahead, the body never comes
    // to opposition; at the last date scanned it is still a quarter turn
    // ahead: r = 1 AU, delta = sqrt(2) AU, phase angle 45 degrees, so with
    // H 3.33 and G 0.12 the H-G law gives 3.33 + 0.753 + 1.783 = 5.87.
    CatalogueBody body = CeresAt2022();
    body.elements[0] = 1.0000010;
    body.elements[1] = 0.0167;
    body.elements[2] = 0.0;
    body.elements[3] = 0.0;
    body.elements[4] = 102.9 * Degree;
    body.elements[5] = 302.0 * Degree;
    body.elements[6] = std::sqrt(MinorPlanetGM(0) / 1.000003);
    const OppositionSearch search(2459800.5);
    EXPECT_NEAR(search.OppositionMagnitude(body), 5.87, 0.15);
}

TEST(ClosestApproach, TakesTheArgumentOfPerihelionNotTheNode)
{
    // Apollo-like orbit: q = 0.647 AU, crossing 1 AU. Its distances depend
    // on where the perihelion lies from the node, not on the node itself.
    CatalogueBody body;
    body.number = 1862;
    const double el[7] = {1.4701, 0.56, 6.353 * Degree, 35.56 * Degree, 285.9 * Degree, 0.0, 0.0};
    std::copy(el, el + 7, body.elements);
    const double orbit[4] = {el[0], el[1], el[2], el[4]};
    const double nearest = LeastDistanceToEarthOrbit(orbit);
    EXPECT_TRUE(PassesClosestApproach(body, nearest));
    EXPECT_FALSE(PassesClosestApproach(body, std::nextafter(nearest, 0.0)));
    for (double node : {0.0, 90.0, 200.0}) {
        body.elements[3] = node * Degree;
        EXPECT_TRUE(PassesClosestApproach(body, nearest)) << node;
        EXPECT_FALSE(PassesClosestApproach(body, std::nextafter(nearest, 0.0))) << node;
    }
    body.elements[4] = 0.0;
    EXPECT_FALSE(PassesClosestApproach(body, nearest));
}

TEST(AsteroidList, NumbersAndQuotedNamesWithAnyOtherSeparator)
{
    const AsteroidList list = ParseAsteroidList("433, 1\n\"Vesta\";\"ida\" 99999999999 7x8 \"open");
    EXPECT_EQ(list.numbers, (std::vector<int>{1, 7, 8, 433}));
    EXPECT_EQ(list.names, (std::vector<std::string>{"IDA", "OPEN", "VESTA"}));
    EXPECT_EQ(list.Entries(), 7u);
    EXPECT_TRUE(list.Holds(433, "whatever"));
    EXPECT_TRUE(list.Holds(0, "Ida"));
    EXPECT_FALSE(list.Holds(2, "Pallas"));
    EXPECT_TRUE(ParseAsteroidList("").numbers.empty());
}

} // namespace
