// Each term's sine and cosine come from one reduction by the nearest
// multiple of pi/2 (in three parts, exact for phases up to about 1e8 rad)
// and the minimax polynomials of Cephes on [-pi/4, pi/4]; the quadrant picks
// and signs the results with bit operations, so that the loops have no
// branches. Sums run in kSeriesLanes fixed lanes added in a fixed order, and
// this file is compiled without contraction into fused multiply-adds, so
// every build of the kernel gives the same bits.
#include "ephemlib/analytic/series_kernel.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace ephemlib::analytic {

namespace {

#define KELVANE_ALWAYS_INLINE inline __attribute__((always_inline))

constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kHalfPi1 = 1.57079625129699707031;
constexpr double kHalfPi2 = 7.54978941586159635336e-8;
constexpr double kHalfPi3 = 5.39030285815811905290e-15;
// Adding 1.5 * 2^52 rounds to an integer held in the low bits.
constexpr double kRounder = 6755399441055744.0;

KELVANE_ALWAYS_INLINE void CosSin(double x, double& cosine, double& sine)
{
    const double shifted = x * kTwoOverPi + kRounder;
    const double n = shifted - kRounder;
    const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted);
    const double r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
    const double r2 = r * r;
    const double s = r + r * r2 * (-1.66666666666666307295e-1 +
                                   r2 * (8.33333333332211858878e-3 +
                                         r2 * (-1.98412698295895385996e-4 +
                                               r2 * (2.75573136213857245213e-6 +
                                                     r2 * (-2.50507477628578072866e-8 +
                                                           r2 * 1.58962301576546568060e-10)))));
    const double c = 1.0 - 0.5 * r2 +
                     r2 * r2 * (4.16666666666665929218e-2 +
                                r2 * (-1.38888888888730564116e-3 +
                                      r2 * (2.48015872888517045348e-5 +
                                            r2 * (-2.75573141792967388112e-7 +
                                                  r2 * (2.08757008419747316778e-9 +
                                                        r2 * -1.13585365213876817300e-11)))));
    // Quadrant 0: (c, s); 1: (-s, c); 2: (-c, -s); 3: (s, -c).
    const std::uint64_t swap = 0 - (quadrant & 1);
    const std::uint64_t cBits = std::bit_cast<std::uint64_t>(c);
    const std::uint64_t sBits = std::bit_cast<std::uint64_t>(s);
    const std::uint64_t cosineBits = ((cBits & ~swap) | (sBits & swap)) ^ (((quadrant + 1) & 2) << 62);
    const std::uint64_t sineBits = ((sBits & ~swap) | (cBits & swap)) ^ ((quadrant & 2) << 62);
    cosine = std::bit_cast<double>(cosineBits);
    sine = std::bit_cast<double>(sineBits);
}

KELVANE_ALWAYS_INLINE double AddLanes(const double lanes[kSeriesLanes])
{
    double half[kSeriesLanes / 2];
    for (int j = 0; j < kSeriesLanes / 2; ++j) half[j] = lanes[j] + lanes[j + kSeriesLanes / 2];
    return (half[0] + half[2]) + (half[1] + half[3]);
}

static_assert(kSeriesLanes == 8, "AddLanes adds eight lanes");

template <bool withRate>
KELVANE_ALWAYS_INLINE void CosineSums(const CosineColumns& terms, double t, double& value, double* rate)
{
    double sum[kSeriesLanes] = {};
    double sumRate[kSeriesLanes] = {};
    for (int i = 0; i < terms.count; i += kSeriesLanes) {
        for (int j = 0; j < kSeriesLanes; ++j) {
            double cosine, sine;
            CosSin(terms.b[i + j] + terms.c[i + j] * t, cosine, sine);
            sum[j] += terms.a[i + j] * cosine;
            if constexpr (withRate) sumRate[j] -= terms.ac[i + j] * sine;
        }
    }
    value = AddLanes(sum);
    if constexpr (withRate) *rate = AddLanes(sumRate);
}

template <bool withRate>
KELVANE_ALWAYS_INLINE void SineSums(const SineColumns& terms, double t, double& value, double* rate)
{
    double sum[kSeriesLanes] = {};
    double sumRate[kSeriesLanes] = {};
    for (int i = 0; i < terms.count; i += kSeriesLanes) {
        for (int j = 0; j < kSeriesLanes; ++j) {
            const int k = i + j;
            const double phase =
                terms.f[0][k] + t * (terms.f[1][k] + t * (terms.f[2][k] + t * (terms.f[3][k] + t * terms.f[4][k])));
            double cosine, sine;
            CosSin(phase, cosine, sine);
            sum[j] += terms.a[k] * sine;
            if constexpr (withRate) {
                const double phaseRate =
                    terms.f[1][k] + t * (2.0 * terms.f[2][k] + t * (3.0 * terms.f[3][k] + t * 4.0 * terms.f[4][k]));
                sumRate[j] += terms.a[k] * phaseRate * cosine;
            }
        }
    }
    value = AddLanes(sum);
    if constexpr (withRate) *rate = AddLanes(sumRate);
}

} // namespace

__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
void SumCosineColumns(const CosineColumns& terms, double t, double& value, double* rate)
{
    if (rate)
        CosineSums<true>(terms, t, value, rate);
    else
        CosineSums<false>(terms, t, value, nullptr);
}

__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
void SumSineColumns(const SineColumns& terms, double t, double& value, double* rate)
{
    if (rate)
        SineSums<true>(terms, t, value, rate);
    else
        SineSums<false>(terms, t, value, nullptr);
}

void SumCosineColumnsScalar(const CosineColumns& terms, double t, double& value, double* rate)
{
    value = 0.0;
    double sumRate = 0.0;
    for (int i = 0; i < terms.count; ++i) {
        const double phase = terms.b[i] + terms.c[i] * t;
        value += terms.a[i] * std::cos(phase);
        sumRate -= terms.ac[i] * std::sin(phase);
    }
    if (rate) *rate = sumRate;
}

void SumSineColumnsScalar(const SineColumns& terms, double t, double& value, double* rate)
{
    value = 0.0;
    double sumRate = 0.0;
    for (int k = 0; k < terms.count; ++k) {
        const double phase =
            terms.f[0][k] + t * (terms.f[1][k] + t * (terms.f[2][k] + t * (terms.f[3][k] + t * terms.f[4][k])));
        const double phaseRate =
            terms.f[1][k] + t * (2.0 * terms.f[2][k] + t * (3.0 * terms.f[3][k] + t * 4.0 * terms.f[4][k]));
        value += terms.a[k] * std::sin(phase);
        sumRate += terms.a[k] * phaseRate * std::cos(phase);
    }
    if (rate) *rate = sumRate;
}

} // namespace ephemlib::analytic
