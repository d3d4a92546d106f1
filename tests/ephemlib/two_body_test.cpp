// State vectors and orbital elements, and two-body propagation.
#include "ephemlib/ephemlib.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kGaussMu = 0.0002959122082855911; // k^2, AU^3/day^2

double Wrapped(double a) { return std::remainder(a, 2.0 * M_PI); }

double RelativeDistance(const double a[6], const double b[6])
{
    double dr = 0.0, r = 0.0, dv = 0.0, v = 0.0;
    for (int k = 0; k < 3; ++k) {
        dr += (a[k] - b[k]) * (a[k] - b[k]);
        r += b[k] * b[k];
        dv += (a[3 + k] - b[3 + k]) * (a[3 + k] - b[3 + k]);
        v += b[3 + k] * b[3 + k];
    }
    return std::max(std::sqrt(dr / r), std::sqrt(dv / v));
}

struct Conic {
    double a, e;
};

// e = 0, 0.5, 0.99, 1 (a = q) and 1.5 (a < 0), inclined and in the ecliptic.
const Conic kConics[] = {{1.0, 0.0}, {2.5, 0.5}, {17.8, 0.99}, {0.6, 1.0}, {-3.0, 1.5}};

TEST(TwoBody, ElementsToStateAndBackForEveryConic)
{
    for (const Conic& c : kConics) {
        for (double inclination : {0.0, 0.4, 2.9}) {
            for (double m : {0.0, 0.3, 2.0, 4.5}) {
                // A hyperbola's mean anomaly is unbounded; keep 4.5 as it is.
                double el[8] = {c.a, c.e, inclination, 1.1, 0.7, m, 0.0, 0.0};
                double st[6], back[8], again[6];
                ASSERT_FALSE(Posvel(el, st, kGaussMu));
                ASSERT_FALSE(Classel(st, back, kGaussMu));
                ASSERT_FALSE(Posvel(back, again, kGaussMu));
                EXPECT_LT(RelativeDistance(again, st), 1e-13) << c.e << " " << inclination << " " << m;
                EXPECT_NEAR(back[0], c.a, 1e-12 * std::abs(c.a));
                EXPECT_NEAR(back[1], c.e, 1e-13);
                EXPECT_NEAR(back[2], inclination, 1e-13);
                // The angles the orbit leaves undefined collapse as documented.
                const double node = inclination == 0.0 ? 0.0 : 1.1;
                const double peri = c.e == 0.0 ? 0.0 : (inclination == 0.0 ? 1.8 : 0.7);
                const double mean = c.e == 0.0 ? m + 0.7 + (inclination == 0.0 ? 1.1 : 0.0) : m;
                EXPECT_NEAR(Wrapped(back[3] - node), 0.0, 1e-12);
                EXPECT_NEAR(Wrapped(back[4] - peri), 0.0, 1e-11);
                if (c.e < 1.0) {
                    EXPECT_NEAR(Wrapped(back[5] - mean), 0.0, 1e-11);
                } else {
                    EXPECT_NEAR(back[5], mean, 1e-11 * (1.0 + std::abs(mean)));
                }
                const double n = c.e == 1.0 ? std::sqrt(kGaussMu / (2.0 * std::pow(c.a, 3)))
                                            : std::sqrt(kGaussMu / std::pow(std::abs(c.a), 3));
                EXPECT_NEAR(back[6], n, 1e-12 * n);
            }
        }
    }
}

TEST(TwoBody, EighthElementIsTheArgumentOfLatitude)
{
    // omega + true anomaly: a body 90 degrees past its ascending node.
    const double r = 1.2, v = std::sqrt(kGaussMu / r);
    const double ci = std::cos(0.3), si = std::sin(0.3);
    // Node on the x axis, the body on the y' axis of the orbit plane.
    const double st[6] = {0.0, r * ci, r * si, -v, 0.0, 0.0};
    double el[8];
    ASSERT_FALSE(Classel(st, el, kGaussMu));
    EXPECT_NEAR(el[2], 0.3, 1e-14);
    EXPECT_NEAR(el[3], 0.0, 1e-14);
    EXPECT_NEAR(el[7], M_PI / 2, 1e-12);
}

TEST(TwoBody, DegenerateStatesFailWithZeroedOutputs)
{
    const double atCentre[6] = {0, 0, 0, 0.01, 0, 0};
    const double radial[6] = {1, 0, 0, 0.01, 0, 0};
    double el[8] = {9, 9, 9, 9, 9, 9, 9, 9}, st[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_TRUE(Classel(atCentre, el, kGaussMu));
    EXPECT_TRUE(Classel(radial, el, kGaussMu));
    for (double x : el) EXPECT_EQ(x, 0.0);
    EXPECT_TRUE(UniVar(2451545.0, 2451000.0, kGaussMu, atCentre, st));
    for (double x : st) EXPECT_EQ(x, 0.0);
    const double bad[8] = {-1.0, 0.5, 0, 0, 0, 0, 0, 0}; // an ellipse with a < 0
    EXPECT_TRUE(Posvel(bad, st, kGaussMu));
    EXPECT_TRUE(UniVar(std::nan(""), 2451000.0, kGaussMu, radial, st));
    EXPECT_TRUE(UniVar(2451545.0, 2451000.0, 0.0, radial, st));
}

// The propagated state against the elements carried along by Kepler's
// equation, solved here by plain Newton iteration.
double SolveKepler(double e, double m)
{
    double E = m;
    for (int k = 0; k < 100; ++k) E -= (E - e * std::sin(E) - m) / (1.0 - e * std::cos(E));
    return E;
}

TEST(TwoBody, UniversalVariablesOverManyPeriodsAgreeWithKeplersEquation)
{
    for (double e : {0.0, 0.3, 0.97}) {
        const double a = 2.77, inc = 0.18, node = 1.4, peri = 1.3, m0 = 0.5;
        const double n = std::sqrt(kGaussMu / (a * a * a));
        double el[8] = {a, e, inc, node, peri, m0, n, 0.0};
        double st0[6];
        ASSERT_FALSE(Posvel(el, st0, kGaussMu));
        const double period = 2.0 * M_PI / n;
        for (double span : {0.37, -5.21, 1000.6}) {
            const double dt = span * period;
            double st[6];
            ASSERT_FALSE(UniVar(2460000.5 + dt, 2460000.5, kGaussMu, st0, st));
            const double m = std::remainder(m0 + n * dt, 2.0 * M_PI);
            const double E = SolveKepler(e, m);
            const double nu = std::atan2(std::sqrt(1 - e * e) * std::sin(E), std::cos(E) - e);
            double expectedEl[8] = {a, e, inc, node, peri, 0.0, n, 0.0};
            // Posvel is given the mean anomaly whose true anomaly is nu.
            expectedEl[5] = E - e * std::sin(E);
            double expected[6];
            ASSERT_FALSE(Posvel(expectedEl, expected, kGaussMu));
            EXPECT_LT(RelativeDistance(st, expected), 1e-11 * (1.0 + std::abs(span))) << e << " " << span;
            // And the radius is that of the true anomaly.
            const double r = std::sqrt(st[0] * st[0] + st[1] * st[1] + st[2] * st[2]);
            EXPECT_NEAR(r, a * (1 - e * e) / (1 + e * std::cos(nu)), 1e-11 * a * (1.0 + std::abs(span)));
        }
    }
}

TEST(TwoBody, UniversalVariablesFollowParabolasAndHyperbolas)
{
    for (const Conic& c : {Conic{0.6, 1.0}, Conic{-3.0, 1.5}}) {
        double el[8] = {c.a, c.e, 0.5, 2.0, 1.0, -0.8, 0.0, 0.0};
        double st0[6], st[6], back[8];
        ASSERT_FALSE(Posvel(el, st0, kGaussMu));
        ASSERT_FALSE(Classel(st0, back, kGaussMu));
        const double n = back[6];
        const double dt = 1.6 / n; // through perihelion and on
        ASSERT_FALSE(UniVar(2451545.0 + dt, 2451545.0, kGaussMu, st0, st));
        el[5] = -0.8 + 1.6;
        double expected[6];
        ASSERT_FALSE(Posvel(el, expected, kGaussMu));
        EXPECT_LT(RelativeDistance(st, expected), 3e-12) << c.e;
        // The output may be the input.
        ASSERT_FALSE(UniVar(2451545.0 + dt, 2451545.0, kGaussMu, st0, st0));
        EXPECT_LT(RelativeDistance(st0, expected), 3e-12);
    }
}

} // namespace
