// A shape of the series sums (VectorLanes, LaneLoops) built as a kernel for
// one vector width: AVX-512 (x86-64-v4), AVX2 (x86-64-v3) or the base
// x86-64 (SSE2). The kernels pick theirs at load time; the tests and the
// benchmark take every width the machine has. Include it only from a file
// compiled as the kernels are (-O3, -ffp-contract=off).
#pragma once

#include "ephemlib/analytic/branch_free_cos_sin.h"
#include "ephemlib/analytic/series_kernel.h"

namespace ephemlib::analytic {

// The sums of a shape over cosine (VSOP87) or sine (ELP/MPP02) columns.
template <class Shape, class Columns>
KELVANE_ALWAYS_INLINE void ShapeSums(const Columns& terms, double t, double& value, double* rate)
{
    if (rate)
        Shape::template Sums<true>(terms, t, value, rate);
    else
        Shape::template Sums<false>(terms, t, value, nullptr);
}

template <class Shape, class Columns>
__attribute__((target("arch=x86-64-v4"))) void SumsAvx512(const Columns& terms, double t, double& value, double* rate)
{
    ShapeSums<Shape>(terms, t, value, rate);
}
template <class Shape, class Columns>
__attribute__((target("arch=x86-64-v3"))) void SumsAvx2(const Columns& terms, double t, double& value, double* rate)
{
    ShapeSums<Shape>(terms, t, value, rate);
}
template <class Shape, class Columns>
void SumsBase(const Columns& terms, double t, double& value, double* rate)
{
    ShapeSums<Shape>(terms, t, value, rate);
}

// 2: AVX-512 (x86-64-v4), 1: AVX2 (x86-64-v3), 0: neither; by the
// levels' features, which GCC and Clang both name.
inline int SeriesVectorLevel()
{
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("sse4.2");
    if (!avx2)
        return 0;
    const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
                        __builtin_cpu_supports("avx512cd");
    return avx512 ? 2 : 1;
}

} // namespace ephemlib::analytic
