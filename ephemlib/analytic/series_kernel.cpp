// Each term's sine and cosine come from the branch-free CosSinOf of
// branch_free_cos_sin.h, so that the loops have no branches, taken over
// the kSeriesLanes lanes of a group as one vector, two groups at a time.
// Sums run in kSeriesLanes fixed lanes added in a fixed order, and this
// file is compiled without contraction into fused multiply-adds, so every
// build of the kernel gives the same bits.
#include "ephemlib/analytic/series_kernel.h"

#include "ephemlib/analytic/branch_free_cos_sin.h"

#include <cmath>
#include <cstdint>

namespace ephemlib::analytic {

namespace {

static_assert(kSeriesLanes == kCosSinLanes, "the sums run in the lanes AddLanes adds");

// The kSeriesLanes lanes of a group as one vector (one register where the
// machine has them that wide, else several); each lane sees the operations
// of one term at a time.
using Lanes = double __attribute__((vector_size(kSeriesLanes * sizeof(double))));
using LaneBits = std::uint64_t __attribute__((vector_size(kSeriesLanes * sizeof(double))));

KELVANE_ALWAYS_INLINE Lanes LoadLanes(const double* p)
{
    Lanes v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

KELVANE_ALWAYS_INLINE double AddVectorLanes(Lanes v)
{
    double lanes[kSeriesLanes];
    __builtin_memcpy(lanes, &v, sizeof lanes);
    return AddLanes(lanes);
}

template <bool withRate>
KELVANE_ALWAYS_INLINE void CosineSums(const CosineColumns& terms, double t, double& value, double* rate)
{
    Lanes sum{};
    Lanes sumRate{};
#pragma GCC unroll 2
    for (int i = 0; i < terms.count; i += kSeriesLanes) {
        Lanes cosine, sine;
        CosSinOf<Lanes, LaneBits>(LoadLanes(terms.b + i) + LoadLanes(terms.c + i) * t, cosine, sine);
        sum += LoadLanes(terms.a + i) * cosine;
        if constexpr (withRate) sumRate -= LoadLanes(terms.ac + i) * sine;
    }
    value = AddVectorLanes(sum);
    if constexpr (withRate) *rate = AddVectorLanes(sumRate);
}

template <bool withRate>
KELVANE_ALWAYS_INLINE void SineSums(const SineColumns& terms, double t, double& value, double* rate)
{
    Lanes sum{};
    Lanes sumRate{};
#pragma GCC unroll 2
    for (int k = 0; k < terms.count; k += kSeriesLanes) {
        const Lanes f0 = LoadLanes(terms.f[0] + k), f1 = LoadLanes(terms.f[1] + k), f2 = LoadLanes(terms.f[2] + k),
                    f3 = LoadLanes(terms.f[3] + k), f4 = LoadLanes(terms.f[4] + k);
        const Lanes phase = f0 + t * (f1 + t * (f2 + t * (f3 + t * f4)));
        Lanes cosine, sine;
        CosSinOf<Lanes, LaneBits>(phase, cosine, sine);
        const Lanes a = LoadLanes(terms.a + k);
        sum += a * sine;
        if constexpr (withRate) {
            const Lanes phaseRate = f1 + t * (2.0 * f2 + t * (3.0 * f3 + t * 4.0 * f4));
            sumRate += a * phaseRate * cosine;
        }
    }
    value = AddVectorLanes(sum);
    if constexpr (withRate) *rate = AddVectorLanes(sumRate);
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
