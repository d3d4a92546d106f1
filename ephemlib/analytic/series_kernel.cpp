// Each term's sine and cosine come from the branch-free CosSin of
// branch_free_cos_sin.h, so that the loops have no branches. Sums run in
// kSeriesLanes fixed lanes added in a fixed order, and this file is compiled
// without contraction into fused multiply-adds, so every build of the kernel
// gives the same bits.
#include "ephemlib/analytic/series_kernel.h"

#include "ephemlib/analytic/branch_free_cos_sin.h"

#include <cmath>

namespace ephemlib::analytic {

namespace {

static_assert(kSeriesLanes == kCosSinLanes, "the sums run in the lanes AddLanes adds");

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
