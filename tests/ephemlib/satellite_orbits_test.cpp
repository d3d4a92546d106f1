// Every satellite theory of the library against published orbital periods
// and distances, its velocities against differences of its positions, and
// the smoothness of its states over 1900-2100.
#include "ephemlib/ephemlib.h"
#include "ephemlib/satellite_support.h"
#include "ephemlib/uranus_gust86.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using ephemlib::sat::Vec3;
using ephemlib::sat::kKmPerAu;

// The body ids of the program (planet id + satellite number) and the
// library call with the time arguments of each family.
bool SatelliteState(int id, double jdTT, double st[6])
{
    const int n = id % 100;
    switch (id / 100) {
    case 4: return MarsSat(jdTT - 2451545.0, n, st);
    case 5: return n <= 4 ? JupiterSat(jdTT - 2443000.5, n, st) : JupiterFaint(jdTT, n - 5, st);
    case 6: return SaturnSat(jdTT - 2444240.0, jdTT - 2451545.0, n, st);
    case 7: return UranusSat(jdTT - 2444239.5, n, st);
    default: return true;
    }
}

struct Published {
    int id;
    const char* name;
    double distanceKm;   // mean distance (semi-major axis)
    double periodDays;   // sidereal period
    double distanceTolerance, periodTolerance; // relative
};

// Semi-major axes and sidereal periods: JPL Solar System Dynamics,
// planetary satellite mean orbital parameters (Mars, Jupiter I-IV, Saturn,
// Uranus) and NASA NSSDC Jovian satellite fact sheet (Jupiter VI-IX, whose
// osculating orbits swing by a few percent under the Sun's pull; their
// mean periods are 1.5 to 5 % away from the osculating ones the
// integration starts from, so these check the solar perturbation too).
const Published kPublished[] = {
    {401, "Phobos", 9376.0, 0.31891023, 0.002, 0.0001},
    {402, "Deimos", 23458.0, 1.2624407, 0.002, 0.0001},
    {501, "Io", 421800.0, 1.769138, 0.002, 0.0005},
    {502, "Europa", 671100.0, 3.551181, 0.002, 0.0005},
    {503, "Ganymede", 1070400.0, 7.154553, 0.002, 0.0005},
    {504, "Callisto", 1882700.0, 16.689018, 0.002, 0.0005},
    {505, "Himalia", 11460000.0, 250.5662, 0.03, 0.02},
    {506, "Elara", 11740000.0, 259.6528, 0.03, 0.02},
    {507, "Pasiphae", 23620000.0, 743.6, 0.05, 0.03}, // e near 0.4: extremes swing most
    {508, "Sinope", 23940000.0, 758.9, 0.04, 0.03},
    {601, "Mimas", 185539.0, 0.942422, 0.003, 0.0005},
    {602, "Enceladus", 237948.0, 1.370218, 0.003, 0.0005},
    {603, "Tethys", 294619.0, 1.887802, 0.003, 0.0005},
    {604, "Dione", 377396.0, 2.736915, 0.003, 0.0005},
    {605, "Rhea", 527108.0, 4.518212, 0.003, 0.0005},
    {606, "Titan", 1221870.0, 15.945421, 0.003, 0.0005},
    {607, "Hyperion", 1481100.0, 21.276609, 0.01, 0.002},
    {608, "Iapetus", 3560820.0, 79.330183, 0.003, 0.001},
    {701, "Miranda", 129900.0, 1.413479, 0.003, 0.0005},
    {702, "Ariel", 190900.0, 2.520379, 0.003, 0.0005},
    {703, "Umbriel", 266000.0, 4.144177, 0.003, 0.0005},
    {704, "Titania", 436300.0, 8.705872, 0.003, 0.0005},
    {705, "Oberon", 583500.0, 13.463239, 0.003, 0.0005},
};

bool IsIrregular(int id) { return id >= 505 && id <= 508; }

Vec3 PositionKm(int id, double jd)
{
    double st[6];
    EXPECT_FALSE(SatelliteState(id, jd, st)) << id << " at " << jd;
    return Vec3{st[0] * kKmPerAu, st[1] * kKmPerAu, st[2] * kKmPerAu};
}

double Norm(const Vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double AngleBetween(const Vec3& a, const Vec3& b)
{
    const Vec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(Norm(c), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

class EverySatellite : public ::testing::TestWithParam<Published> {};

// Over ten revolutions from 2000 January 1: the angle swept gives the mean
// sidereal period, the mean of the extreme distances the semi-major axis.
TEST_P(EverySatellite, PeriodAndDistanceMatchPublishedValues)
{
    const Published& p = GetParam();
    // Hyperion's longitude librates with a period of 640 days: two of them.
    const int revolutions = IsIrregular(p.id) ? 6 : p.id == 607 ? 60 : 10;
    const int samplesPerRevolution = 60;
    const double step = p.periodDays / samplesPerRevolution;
    const double start = 2451545.0;
    Vec3 previous = PositionKm(p.id, start);
    double swept = 0.0, rMin = Norm(previous), rMax = rMin;
    const int samples = revolutions * samplesPerRevolution;
    for (int k = 1; k <= samples; ++k) {
        const Vec3 r = PositionKm(p.id, start + k * step);
        swept += AngleBetween(previous, r);
        rMin = std::min(rMin, Norm(r));
        rMax = std::max(rMax, Norm(r));
        previous = r;
    }
    const double period = samples * step * 2.0 * std::numbers::pi / swept;
    EXPECT_NEAR(period / p.periodDays, 1.0, p.periodTolerance) << p.name << " period " << period;
    const double distance = 0.5 * (rMin + rMax);
    EXPECT_NEAR(distance / p.distanceKm, 1.0, p.distanceTolerance) << p.name << " distance " << distance;
}

// The velocity is the derivative of the position: a central difference with
// a step of 1/2000 of the period agrees to its own truncation error.
TEST_P(EverySatellite, VelocityIsTheDerivativeOfThePosition)
{
    const Published& p = GetParam();
    const double h = p.periodDays / 2000.0;
    for (double jd : {2415020.5, 2433282.5, 2451545.0, 2469807.5, 2488070.5}) {
        double st[6], plus[6], minus[6];
        ASSERT_FALSE(SatelliteState(p.id, jd, st));
        ASSERT_FALSE(SatelliteState(p.id, jd + h, plus));
        ASSERT_FALSE(SatelliteState(p.id, jd - h, minus));
        const Vec3 v{st[3], st[4], st[5]};
        const Vec3 d{(plus[0] - minus[0]) / (2 * h), (plus[1] - minus[1]) / (2 * h), (plus[2] - minus[2]) / (2 * h)};
        const Vec3 diff{v[0] - d[0], v[1] - d[1], v[2] - d[2]};
        EXPECT_LT(Norm(diff), 2e-5 * Norm(v)) << p.name << " at JD " << jd << " rel " << Norm(diff) / Norm(v);
    }
}

// No jumps over 1900-2100: at dates spread over the two centuries the
// position a short step later follows from position and velocity.
TEST_P(EverySatellite, StatesAreContinuousFrom1900To2100)
{
    const Published& p = GetParam();
    const double first = 2415020.5, last = 2488069.5;
    const int dates = IsIrregular(p.id) ? 25 : 700;
    const double delta = p.periodDays / 500.0;
    for (int k = 0; k <= dates; ++k) {
        const double jd = first + (last - first) * k / dates + 0.37 * k;
        double a[6], b[6];
        ASSERT_FALSE(SatelliteState(p.id, jd, a)) << jd;
        ASSERT_FALSE(SatelliteState(p.id, jd + delta, b)) << jd;
        const Vec3 predicted{a[0] + 0.5 * (a[3] + b[3]) * delta, a[1] + 0.5 * (a[4] + b[4]) * delta,
                             a[2] + 0.5 * (a[5] + b[5]) * delta};
        const Vec3 miss{b[0] - predicted[0], b[1] - predicted[1], b[2] - predicted[2]};
        const double moved = Norm(Vec3{b[0] - a[0], b[1] - a[1], b[2] - a[2]});
        ASSERT_LT(Norm(miss), 1e-4 * moved) << p.name << " near JD " << jd;
    }
}

INSTANTIATE_TEST_SUITE_P(Satellites, EverySatellite, ::testing::ValuesIn(kPublished),
                         [](const ::testing::TestParamInfo<Published>& info) { return std::string(info.param.name); });

TEST(MarsSat, RefusesSatelliteNumbersOtherThanOneAndTwo)
{
    double st[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(MarsSat(0.0, 3, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(MarsSat(std::nan(""), 1, st));
}

TEST(JupiterFaint, RefusesIndexesOutsideZeroToThree)
{
    double st[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(JupiterFaint(2451545.0, 4, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(JupiterFaint(2451545.0, -1, st));
    EXPECT_TRUE(JupiterFaint(std::numeric_limits<double>::infinity(), 0, st));
}

// The integration serves 1600-2400 and refuses dates beyond, which would
// otherwise take time without bound.
TEST(JupiterFaint, ServesTheYears1600To2400Only)
{
    double st[6];
    EXPECT_FALSE(JupiterFaint(2305447.5, 0, st));
    EXPECT_FALSE(JupiterFaint(2597641.5, 3, st));
    EXPECT_TRUE(JupiterFaint(2305447.0, 0, st));
    EXPECT_EQ(st[0], 0.0);
    EXPECT_TRUE(JupiterFaint(2597642.0, 1, st));
    EXPECT_TRUE(JupiterFaint(1e12, 2, st));
}

TEST(UranusSat, RefusesSatelliteNumbersOutsideOneToFive)
{
    double st[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(UranusSat(0.0, 6, st));
    for (double v : st) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(UranusSat(0.0, 0, st));
}

// The pole of GUST86's frame, carried to the J2000 equator, is Uranus's
// positive (rotational) pole: opposite to the IAU north pole alpha 257.311,
// delta -15.175 deg (IAU WGCCRE 2009), within the older pole of the theory.
TEST(UranusSat, FrameOfTheTheoryIsUranussEquator)
{
    const Vec3 pole = ephemlib::sat::Apply(ephemlib::sat::Gust86FrameToJ2000(), Vec3{0.0, 0.0, 1.0});
    const double ra = (257.311 - 180.0) * ephemlib::sat::kDegree, dec = 15.175 * ephemlib::sat::kDegree;
    const Vec3 iau{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    EXPECT_LT(AngleBetween(pole, iau) / ephemlib::sat::kDegree, 0.1);
}

// Numbering: Miranda first. Miranda is the innermost and the one inclined by
// 4.3 deg to Uranus's equator (JPL: 4.338 deg).
TEST(UranusSat, SatelliteOneIsMiranda)
{
    const ephemlib::sat::Gust86Elements el = ephemlib::sat::ComputeGust86Elements(0.0, 0);
    EXPECT_NEAR(2.0 * std::asin(std::hypot(el.q, el.p)) / ephemlib::sat::kDegree, 4.34, 0.1);
}

} // namespace
