// TT - UT: observed values where they exist, the long-term models
// elsewhere, joined smoothly.
//
// - From the first to the last observed month: the monthly values of the
//   astronomia package (IERS and USNO data), cubic interpolation.
// - Before: the cubic spline of Stephenson, Morrison and Hohenkerk (2016),
//   as updated by Morrison, Stephenson, Hohenkerk and Zawilski (2021), HM
//   Nautical Almanac Office Table S15.2020, from -720 to the observations.
// - Far outside: the parabola of Morrison and Stephenson (2004),
//   -20 + 32 u^2 s with u = (year - 1820) / 100.
// - Each join is a cubic that matches value and slope at both of its ends:
//   over the year before the first observation, over the thousand years
//   before -720, and over the century after the last observation.
#include "ephemlib/delta_t_table.h"
#include "ephemlib/impl.h"
#include "ephemlib/two_part_date.h"

#include <cmath>
#include <erfa.h>

namespace ephemlib::impl {

namespace {

constexpr double kDaysPerYear = 365.25;

double YearOf(double jd) { return 2000.0 + (jd - kJ2000) / kDaysPerYear; }
double JdOfYear(double year) { return kJ2000 + (year - 2000.0) * kDaysPerYear; }

struct ValueAndSlope {
    double value; // seconds
    double slope; // seconds per day
};

// Table S15.2020: from y0 to y1, dT = a0 + a1 t + a2 t^2 + a3 t^3 with
// t = (y - y0) / (y1 - y0); the segments up to the observations.
struct SplineSegment {
    double y0, y1, a0, a1, a2, a3;
};
constexpr SplineSegment kSpline[] = {
    {-720, -100, 20371.848, -9999.586, 776.247, 409.16},
    {-100, 400, 11557.668, -5822.27, 1303.151, -503.433},
    {400, 1000, 6535.116, -5671.519, -298.291, 1085.087},
    {1000, 1150, 1650.393, -753.21, 184.811, -25.346},
    {1150, 1300, 1056.647, -459.628, 108.771, -24.641},
    {1300, 1500, 681.149, -421.345, 61.953, -29.414},
    {1500, 1600, 292.343, -192.841, -6.572, 16.197},
    {1600, 1650, 109.127, -78.697, 10.505, 3.018},
    {1650, 1720, 43.952, -68.089, 38.333, -2.127},
    {1720, 1800, 12.068, 2.507, 41.731, -37.939},
    {1800, 1810, 18.367, -3.481, -1.126, 1.918},
    {1810, 1820, 15.678, 0.021, 4.629, -3.812},
    {1820, 1830, 16.516, -2.157, -6.806, 3.25},
    {1830, 1840, 10.804, -6.018, 2.944, -0.096},
    {1840, 1850, 7.634, -0.416, 2.658, -0.539},
    {1850, 1855, 9.338, 1.642, 0.261, -0.883},
    {1855, 1860, 10.357, -0.486, -2.389, 1.558},
    {1860, 1865, 9.04, -0.591, 2.284, -2.477},
    {1865, 1870, 8.255, -3.456, -5.148, 2.72},
    {1870, 1875, 2.371, -5.593, 3.011, -0.914},
    {1875, 1880, -1.126, -2.314, 0.269, -0.039},
    {1880, 1885, -3.21, -1.893, 0.152, 0.563},
    {1885, 1890, -4.388, 0.101, 1.842, -1.438},
    {1890, 1895, -3.884, -0.531, -2.474, 1.871},
    {1895, 1900, -5.017, 0.134, 3.138, -0.232},
    {1900, 1905, -1.977, 5.715, 2.443, -1.257},
    {1905, 1910, 4.923, 6.828, -1.329, 0.72},
    {1910, 1915, 11.142, 6.33, 0.831, -0.825},
    {1915, 1920, 17.479, 5.518, -1.643, 0.262},
    {1920, 1925, 21.617, 3.02, -0.856, 0.008},
    {1925, 1930, 23.789, 1.333, -0.831, 0.127},
    {1930, 1935, 24.418, 0.052, -0.449, 0.142},
    {1935, 1940, 24.164, -0.419, -0.022, 0.702},
    {1940, 1945, 24.426, 1.645, 2.086, -1.106},
    {1945, 1950, 27.05, 2.499, -1.232, 0.614},
    {1950, 1953, 28.932, 1.127, 0.22, -0.277},
    {1953, 1956, 30.002, 0.737, -0.61, 0.631},
    {1956, 1959, 30.76, 1.409, 1.282, -0.799},
    {1959, 1962, 32.652, 1.577, -1.115, 0.507},
    {1962, 1965, 33.621, 0.868, 0.406, 0.199},
    {1965, 1968, 35.093, 2.275, 1.002, -0.414},
    {1968, 1971, 37.956, 3.035, -0.242, 0.202},
    {1971, 1974, 40.951, 3.157, 0.364, -0.229},
};
constexpr int kSplineCount = sizeof kSpline / sizeof kSpline[0];

ValueAndSlope Spline(double jd)
{
    const double y = YearOf(jd);
    int k = 0;
    while (k + 1 < kSplineCount && y >= kSpline[k + 1].y0) ++k;
    const SplineSegment& s = kSpline[k];
    const double span = s.y1 - s.y0;
    const double t = (y - s.y0) / span;
    const double value = s.a0 + t * (s.a1 + t * (s.a2 + t * s.a3));
    const double perYear = (s.a1 + t * (2.0 * s.a2 + t * 3.0 * s.a3)) / span;
    return {value, perYear / kDaysPerYear};
}

ValueAndSlope Parabola(double jd)
{
    const double u = (YearOf(jd) - 1820.0) / 100.0;
    return {-20.0 + 32.0 * u * u, 0.64 * u / kDaysPerYear};
}

double ObservedJd(unsigned long index)
{
    const long months = kObservedDeltaT.firstMonth - 1 + static_cast<long>(index);
    double mjd0 = 0.0, mjd = 0.0;
    eraCal2jd(kObservedDeltaT.firstYear + static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1,
              &mjd0, &mjd);
    return mjd0 + mjd;
}

// Cubic through the four observed values around jd (Lagrange form on the
// uneven monthly nodes), with its derivative.
ValueAndSlope Observed(double jd)
{
    const unsigned long n = kObservedDeltaT.count;
    unsigned long lo = 0, hi = n - 1;
    while (hi - lo > 1) {
        const unsigned long mid = (lo + hi) / 2;
        (ObservedJd(mid) <= jd ? lo : hi) = mid;
    }
    unsigned long first = lo == 0 ? 0 : lo - 1;
    if (first + 3 > n - 1) first = n - 4;
    double x[4], y[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = ObservedJd(first + k);
        y[k] = kObservedDeltaT.values[first + k];
    }
    ValueAndSlope r{0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        double basis = 1.0, derivative = 0.0;
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            const double w = 1.0 / (x[i] - x[j]);
            derivative = derivative * (jd - x[j]) * w + basis * w;
            basis *= (jd - x[j]) * w;
        }
        r.value += y[i] * basis;
        r.slope += y[i] * derivative;
    }
    return r;
}

// The cubic from (a, at a) to (b, at b) matching both values and slopes.
double Bridge(double jd, double a, ValueAndSlope atA, double b, ValueAndSlope atB)
{
    const double h = b - a;
    const double s = (jd - a) / h;
    const double h00 = (1.0 + 2.0 * s) * (1.0 - s) * (1.0 - s);
    const double h10 = s * (1.0 - s) * (1.0 - s);
    const double h01 = s * s * (3.0 - 2.0 * s);
    const double h11 = s * s * (s - 1.0);
    return h00 * atA.value + h10 * h * atA.slope + h01 * atB.value + h11 * h * atB.slope;
}

} // namespace

double newDT(double jd)
{
    // Far beyond any use the parabola still holds; this keeps it finite.
    constexpr double kLimit = 1e12;
    if (!(jd > -kLimit)) jd = std::isnan(jd) ? kJ2000 : -kLimit;
    if (jd > kLimit) jd = kLimit;

    const double firstObserved = ObservedJd(0);
    const double lastObserved = ObservedJd(kObservedDeltaT.count - 1);
    const double splineStart = JdOfYear(kSpline[0].y0);
    const double earlyJoin = splineStart - 1000.0 * kDaysPerYear;
    const double splineEnd = firstObserved - kDaysPerYear;
    const double lateJoin = lastObserved + 100.0 * kDaysPerYear;

    if (jd < earlyJoin) return Parabola(jd).value;
    if (jd < splineStart) return Bridge(jd, earlyJoin, Parabola(earlyJoin), splineStart, Spline(splineStart));
    if (jd < splineEnd) return Spline(jd).value;
    if (jd < firstObserved)
        return Bridge(jd, splineEnd, Spline(splineEnd), firstObserved, Observed(firstObserved));
    if (jd <= lastObserved) return Observed(jd).value;
    if (jd < lateJoin) return Bridge(jd, lastObserved, Observed(lastObserved), lateJoin, Parabola(lateJoin));
    return Parabola(jd).value;
}

} // namespace ephemlib::impl
