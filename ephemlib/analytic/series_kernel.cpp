// Each term's sine and cosine come from the branch-free CosSin of
// branch_free_cos_sin.h, so that the loops have no branches. Sums run in
// kSeriesLanes fixed lanes added in a fixed order, and this file is compiled
// without contraction into fused multiply-adds, so every build of the kernel
// gives the same bits. The machine's vector unit picks the shape, once, at
// load time: with AVX-512 a group's lanes as one vector (VectorLanes), with
// AVX2 a loop over the lanes (LaneLoops), which is quicker there, else the
// vector shape again.
#include "ephemlib/analytic/series_kernel.h"

#include "ephemlib/analytic/lane_loop_series_sums.h"
#include "ephemlib/analytic/series_sum_targets.h"
#include "ephemlib/analytic/vector_series_sums.h"

#include <cmath>

namespace ephemlib::analytic {

namespace {

using CosineKernel = void(const CosineColumns&, double, double&, double*);
using SineKernel = void(const SineColumns&, double, double&, double*);

} // namespace

// The resolvers the loader calls once for the kernels below (C names, so
// that the ifunc attributes can name them).
extern "C" {
CosineKernel* KelvaneResolveSumCosineColumns();
SineKernel* KelvaneResolveSumSineColumns();

KELVANE_RUN_BY_THE_LOADER CosineKernel* KelvaneResolveSumCosineColumns()
{
    const int level = VectorLevel();
    return level == 2   ? &SumsAvx512<VectorLanes, CosineColumns>
           : level == 1 ? &SumsAvx2<LaneLoops, CosineColumns>
                        : &SumsBase<VectorLanes, CosineColumns>;
}
KELVANE_RUN_BY_THE_LOADER SineKernel* KelvaneResolveSumSineColumns()
{
    const int level = VectorLevel();
    return level == 2   ? &SumsAvx512<VectorLanes, SineColumns>
           : level == 1 ? &SumsAvx2<LaneLoops, SineColumns>
                        : &SumsBase<VectorLanes, SineColumns>;
}
}

#if defined(KELVANE_THREAD_SANITIZER)
// The thread sanitizer's runtime is not up when the loader resolves an
// ifunc: under it the kernels are called through the resolvers' choice
// (the base width) directly.
void SumCosineColumns(const CosineColumns& terms, double t, double& value, double* rate)
{
    KelvaneResolveSumCosineColumns()(terms, t, value, rate);
}
void SumSineColumns(const SineColumns& terms, double t, double& value, double* rate)
{
    KelvaneResolveSumSineColumns()(terms, t, value, rate);
}
#else
void SumCosineColumns(const CosineColumns& terms, double t, double& value, double* rate)
    __attribute__((ifunc("KelvaneResolveSumCosineColumns")));
void SumSineColumns(const SineColumns& terms, double t, double& value, double* rate)
    __attribute__((ifunc("KelvaneResolveSumSineColumns")));
#endif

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
