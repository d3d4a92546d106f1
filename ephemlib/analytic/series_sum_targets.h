// A shape of the series sums (VectorLanes, LaneLoops) built as a kernel for
// one vector width: AVX-512 (x86-64-v4), AVX2 (x86-64-v3) or the base
// x86-64 (SSE2). The kernels pick theirs at load time (VectorLevel); the
// tests and the benchmark take every width the machine has. Include it
// only from a file compiled as the kernels are (-O3, -ffp-contract=off).
#pragma once

#include "ephemlib/analytic/branch_free_cos_sin.h"
#include "ephemlib/analytic/series_kernel.h"
#include "ephemlib/vector_level.h"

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

} // namespace ephemlib::analytic
