// The analytic theories behind Planet against published values.
#include "ephemlib/ephemlib.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecond = kDegree / 3600.0;
constexpr double kAuKm = 149597870.691;

std::vector<double> Date(double jd)
{
    double whole = std::floor(jd);
    return {whole, jd - whole};
}

bool StateAt(double jd, int body, double st[6])
{
    std::vector<double> d = Date(jd);
    return Planet(d, body, st);
}

// Longitude, latitude and distance referred to the mean ecliptic and
// equinox of the date jd, from a J2000 equatorial position.
void EclipticOfDate(double jd, const double p[3], double& lon, double& lat, double& dist)
{
    double m[3][3], e[3], pv[3] = {p[0], p[1], p[2]};
    eraEcm06(jd, 0.0, m);
    eraRxp(m, pv, e);
    dist = eraPm(e);
    lon = eraAnp(std::atan2(e[1], e[0]));
    lat = std::asin(e[2] / dist);
}

double AngleDifference(double a, double b)
{
    return std::fabs(eraAnpm(a - b));
}

// Heliocentric L, B, R at the ecliptic and equinox of the date: Meeus,
// Astronomical Algorithms (2nd ed.), example 32.a (Venus, 1992 December 20,
// 0h TD; the values the complete VSOP87 gives, rounded to 1e-5 degree and
// 1e-6 AU) and example 25.b (the Earth, 1992 October 13, 0h TD; computed
// with the book's abridged VSOP87 tables, whose truncation costs some
// tenths of an arcsecond and about 1e-6 AU).
struct MeeusPlanetCase {
    const char* what;
    int body;
    double jd;
    double lonDeg, latDeg, radiusAu;
    double angleTolerance, radiusTolerance;
};

const MeeusPlanetCase kMeeusPlanets[] = {
    {"Venus, example 32.a", 200, 2448976.5, 26.11412, -2.62060, 0.724602, 0.1 * kArcsecond, 6e-7},
    {"Earth, example 25.b", 300, 2448908.5, 19.907372, -0.000179, 0.99760775, 0.5 * kArcsecond, 1e-6},
};

TEST(PlanetTheories, FullVsop87MatchesMeeusWorkedExamples)
{
    for (const auto& c : kMeeusPlanets) {
        SCOPED_TRACE(c.what);
        double st[6];
        ASSERT_FALSE(StateAt(c.jd, c.body, st));
        double lon, lat, dist;
        EclipticOfDate(c.jd, st, lon, lat, dist);
        EXPECT_LT(AngleDifference(lon, c.lonDeg * kDegree), c.angleTolerance);
        EXPECT_LT(std::fabs(lat - c.latDeg * kDegree), c.angleTolerance);
        EXPECT_NEAR(dist, c.radiusAu, c.radiusTolerance);
    }
}

// Meeus, example 47.a: the Moon on 1992 April 12, 0h TD, geometric
// longitude 133.162655 degrees, latitude -3.229126 degrees, distance
// 368409.7 km, mean ecliptic and equinox of the date. Meeus' series is an
// abridged ELP-2000/82, good to about 10 arcseconds.
TEST(PlanetTheories, MoonAgreesWithMeeusExample47a)
{
    const double jd = 2448724.5;
    double st[6];
    ASSERT_FALSE(StateAt(jd, 301, st));
    double lon, lat, dist;
    EclipticOfDate(jd, st, lon, lat, dist);
    EXPECT_LT(AngleDifference(lon, 133.162655 * kDegree), 10.0 * kArcsecond);
    EXPECT_LT(std::fabs(lat + 3.229126 * kDegree), 10.0 * kArcsecond);
    EXPECT_NEAR(dist * kAuKm, 368409.7, 10.0);
}

// ERFA's eraEpv00 (a fit to DE405, good to a few km) gives the
// heliocentric Earth in the same frame within its 1900-2100 span, to
// about 30 km and 1.5 km/day.
TEST(PlanetTheories, EarthAgreesWithErfaEpv00)
{
    for (double jd : {2415100.5, 2440000.5, 2451545.0, 2460000.5, 2488000.5}) {
        SCOPED_TRACE(jd);
        double st[6], pvh[2][3], pvb[2][3];
        ASSERT_FALSE(StateAt(jd, 300, st));
        eraEpv00(jd, 0.0, pvh, pvb);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(st[k], pvh[0][k], 30.0 / kAuKm);
            EXPECT_NEAR(st[k + 3], pvh[1][k], 1.5 / kAuKm);
        }
    }
}

// The Earth-Moon barycentre lies on the Earth-Moon line at 1/(1 + 81.30056)
// of the way to the Moon.
TEST(PlanetTheories, EarthMoonBarycentreIsOnTheEarthMoonLine)
{
    const double jd = 2455000.5;
    double earth[6], moon[6], emb[6];
    ASSERT_FALSE(StateAt(jd, 300, earth));
    ASSERT_FALSE(StateAt(jd, 301, moon));
    ASSERT_FALSE(StateAt(jd, 302, emb));
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(emb[k] - earth[k], moon[k] / 82.30056, 1e-15);
    const double offsetKm = std::sqrt(std::pow(emb[0] - earth[0], 2) + std::pow(emb[1] - earth[1], 2)
                                      + std::pow(emb[2] - earth[2], 2))
        * kAuKm;
    EXPECT_GT(offsetKm, 4400.0);
    EXPECT_LT(offsetKm, 5000.0);
}

// The velocities are the derivatives of the positions: compare with
// central differences.
TEST(PlanetTheories, VelocitiesMatchDifferencesOfPositions)
{
    const int bodies[] = {1, 100, 200, 300, 301, 302, 400, 500, 600, 700, 800};
    for (double jd : {2378496.5, 2451545.0, 2469807.5, 2500000.5}) {
        for (int body : bodies) {
            SCOPED_TRACE(testing::Message() << "body " << body << " at JD " << jd);
            const double h = body == 301 ? 0.001 : 0.01;
            double st[6], before[6], after[6];
            // Two-part dates keep the step exact.
            std::vector<double> d{std::floor(jd), jd - std::floor(jd) + 0.25};
            std::vector<double> dBefore{d[0], d[1] - h}, dAfter{d[0], d[1] + h};
            ASSERT_FALSE(Planet(d, body, st));
            ASSERT_FALSE(Planet(dBefore, body, before));
            ASSERT_FALSE(Planet(dAfter, body, after));
            const double speed = std::sqrt(st[3] * st[3] + st[4] * st[4] + st[5] * st[5]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(st[k + 3], (after[k] - before[k]) / (2 * h), 2e-7 * speed + 1e-12);
        }
    }
}

// The Sun about the barycentre: ERFA within 1900-2100, the mass-weighted
// planets outside. The two agree at the joins and stay within the known
// excursion (about 2.2 solar radii, 0.0102 AU).
TEST(PlanetTheories, SunAboutTheBarycentreJoinsSmoothlyAtTheEndsOfErfasSpan)
{
    for (double join : {2451545.0 - 36525.0, 2451545.0 + 36525.0}) {
        SCOPED_TRACE(join);
        double inside[6], outside[6];
        const double step = 1e-4;
        const double in = join < 2451545.0 ? join + step : join - step;
        const double out = join < 2451545.0 ? join - step : join + step;
        ASSERT_FALSE(StateAt(in, 1, inside));
        ASSERT_FALSE(StateAt(out, 1, outside));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(inside[k], outside[k], 20.0 / kAuKm);
    }
    for (double jd = 2378496.5; jd < 2524593.5; jd += 3652.5) {
        double st[6];
        ASSERT_FALSE(StateAt(jd, 1, st));
        EXPECT_LT(std::sqrt(st[0] * st[0] + st[1] * st[1] + st[2] * st[2]), 0.0105);
    }
}

TEST(PlanetTheories, SunIsAtTheOriginAndUnknownIdsFail)
{
    double st[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(StateAt(2451545.0, 0, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
    for (int body : {-100, 2, 50, 99, 150, 303, 401, 999, 1050, 1400, 10000}) {
        SCOPED_TRACE(body);
        for (double& v : st) v = 1.0;
        EXPECT_TRUE(StateAt(2451545.0, body, st));
        for (double v : st) EXPECT_EQ(v, 0.0);
    }
}

TEST(PlanetTheories, MalformedDatesFail)
{
    double st[6] = {1, 1, 1, 1, 1, 1};
    std::vector<double> shortDate{2451545.0};
    EXPECT_TRUE(Planet(shortDate, 300, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
    std::vector<double> notANumber{std::nan(""), 0.0};
    EXPECT_TRUE(Planet(notANumber, 300, st));
    std::vector<double> infinite{2451545.0, INFINITY};
    EXPECT_TRUE(Planet(infinite, 301, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
}

} // namespace
