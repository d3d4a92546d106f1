// The series kernels' sums as a loop over the kSeriesLanes lanes of each
// group, each lane's term through the double CosSin, left to the compiler
// to vectorise: with AVX2 this is quicker than VectorLanes, whose
// eight-lane vectors are split in two there. The same bits as VectorLanes.
// Include it only from a file compiled as the kernels are (-O3,
// -ffp-contract=off).
#pragma once

#include "ephemlib/analytic/branch_free_cos_sin.h"
#include "ephemlib/analytic/series_kernel.h"

namespace ephemlib::analytic {

struct LaneLoops {
    static_assert(kSeriesLanes == kCosSinLanes, "the sums run in the lanes AddLanes adds");

    template <bool withRate>
    KELVANE_ALWAYS_INLINE static void Sums(const CosineColumns& terms, double t, double& value, double* rate)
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
    KELVANE_ALWAYS_INLINE static void Sums(const SineColumns& terms, double t, double& value, double* rate)
    {
        double sum[kSeriesLanes] = {};
        double sumRate[kSeriesLanes] = {};
        for (int i = 0; i < terms.count; i += kSeriesLanes) {
            for (int j = 0; j < kSeriesLanes; ++j) {
                const int k = i + j;
                const double phase = terms.f[0][k] +
                                     t * (terms.f[1][k] + t * (terms.f[2][k] + t * (terms.f[3][k] + t * terms.f[4][k])));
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
};

} // namespace ephemlib::analytic
