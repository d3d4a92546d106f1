// The vectorised series kernels against the term-by-term sums with the C
// library's sine and cosine, over the whole tables of VSOP87 and ELP/MPP02.
#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/series_columns.h"
#include "ephemlib/analytic/series_kernel.h"
#include "ephemlib/analytic/vsop87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace ephemlib::analytic;

constexpr double kAuKm = 149597870.691;
// Days from J2000 of the dates compared: 4000 BC, 1000 BC, 1900, 2000.3,
// 2100, AD 6000.
constexpr double kDays[] = {-2191500.25, -1095750.5, -36525.0, 109.6, 36525.0, 1460970.75};

// One term of amplitude 1 among padding: the kernel's cosine and sine of
// `phase` and its sum's rate.
void KernelCosSin(double phase, double& cosine, double& sine)
{
    std::vector<double> a(kSeriesLanes, 0.0), b(kSeriesLanes, 0.0), c(kSeriesLanes, 0.0), ac(kSeriesLanes, 0.0);
    a[3] = 1.0;
    b[3] = phase;
    c[3] = 1.0;
    ac[3] = 1.0;
    double rate = 0.0;
    SumCosineColumns({a.data(), b.data(), c.data(), ac.data(), kSeriesLanes}, 0.0, cosine, &rate);
    sine = -rate;
}

TEST(SeriesKernelTest, SineAndCosineInEveryQuadrantAndAtLargePhases)
{
    const double phases[] = {0.0,      1e-300,    0.5,       0.785398163397448, 1.5707963267948966, 2.0, 3.141592653589793,
                             -0.3,     -2.5,      4.0,       -4.712388980384690, 6.283185307179586, 100.25, -731.5,
                             12345.678, 4.2e5,    -9.87e6,   3.3e7};
    for (double x : phases) {
        double cosine, sine;
        KernelCosSin(x, cosine, sine);
        EXPECT_NEAR(cosine, std::cos(x), 1e-15) << x;
        EXPECT_NEAR(sine, std::sin(x), 1e-15) << x;
    }
}

// A block's sum and rate in long double, and the rounding a double sum may
// show: a few units in the last place of each term and of its phase.
struct Reference {
    long double value = 0, rate = 0;
    double valueBound = 0, rateBound = 0;
};

void Add(Reference& ref, double a, long double phase, long double phaseRate)
{
    ref.value += a * cosl(phase);
    ref.rate -= a * phaseRate * sinl(phase);
    const double rounding = 2e-15 + 4.5e-16 * std::fabs(static_cast<double>(phase));
    ref.valueBound += std::fabs(a) * rounding;
    ref.rateBound += std::fabs(a * static_cast<double>(phaseRate)) * rounding;
}

Reference CosineReference(const CosineColumns& terms, double t)
{
    Reference ref;
    for (int i = 0; i < terms.count; ++i) Add(ref, terms.a[i], terms.b[i] + static_cast<long double>(terms.c[i]) * t, terms.c[i]);
    return ref;
}

// a sin(x) = a cos(x - pi/2), and its rate.
Reference SineReference(const SineColumns& terms, double t)
{
    Reference ref;
    const long double tl = t;
    for (int k = 0; k < terms.count; ++k) {
        const long double phase = terms.f[0][k] + tl * (terms.f[1][k] + tl * (terms.f[2][k] + tl * (terms.f[3][k] + tl * terms.f[4][k])));
        const long double phaseRate = terms.f[1][k] + tl * (2 * terms.f[2][k] + tl * (3 * terms.f[3][k] + tl * 4 * terms.f[4][k]));
        Add(ref, terms.a[k], phase - 1.5707963267948966192313216916397514L, phaseRate);
    }
    return ref;
}

// Every block of every table, at dates from 4000 BC to AD 6000.
TEST(SeriesKernelTest, BlocksMatchTheExactSumToTheirRounding)
{
    for (int table = 1; table <= kVsopPlanetCount + 1; ++table) {
        const bool moon = table > kVsopPlanetCount;
        const SeriesColumns& columns = moon ? ElpMpp02Columns() : Vsop87Columns(table);
        for (double days : kDays) {
            const double t = moon ? days / 36525.0 : days / 365250.0;
            for (int c = 0; c < 3; ++c) {
                for (int k = 0; k < columns.Powers(c); ++k) {
                    double value, rate;
                    Reference ref;
                    if (moon) {
                        SumSineColumns(columns.Sines(c, k), t, value, &rate);
                        ref = SineReference(columns.Sines(c, k), t);
                    } else {
                        SumCosineColumns(columns.Cosines(c, k), t, value, &rate);
                        ref = CosineReference(columns.Cosines(c, k), t);
                    }
                    EXPECT_NEAR(value, static_cast<double>(ref.value), ref.valueBound) << table << " " << days << " " << c << " " << k;
                    EXPECT_NEAR(rate, static_cast<double>(ref.rate), ref.rateBound) << table << " " << days << " " << c << " " << k;
                }
            }
        }
    }
}

// Whole positions and states against the term-by-term sums of the tables,
// over 1950-2050 (farther out both carry the rounding of longitudes of
// thousands of radians, some 1e-11 AU at 2000 years).
TEST(SeriesKernelTest, StatesMatchTheTermByTermSum)
{
    for (double days : {-18262.5, -3652.5, 109.6, 9131.25, 18262.5}) {
        for (int planet = 1; planet <= kVsopPlanetCount; ++planet) {
            double reference[3], position[3], state[6];
            Vsop87Position(Vsop87Table(planet), days, reference);
            Vsop87PlanetPosition(planet, days, position);
            Vsop87State(planet, days, state);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(position[k], reference[k], 1e-12) << planet << " " << days;
                // The position with the velocity is the same sum.
                EXPECT_EQ(state[k], position[k]) << planet << " " << days;
            }
        }
        double reference[6], state[6], position[3];
        ElpMoonState(kElpMpp02De405, days, reference);
        ElpMoonState(days, state);
        ElpMoonPosition(days, position);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(state[k], reference[k], 1e-12 * kAuKm) << days;
            EXPECT_NEAR(state[k + 3], reference[k + 3], 1e-12 * kAuKm) << days;
            EXPECT_EQ(position[k], state[k]) << days;
        }
    }
}

} // namespace
