// The series kernels' sums with a group's kSeriesLanes lanes taken as one
// vector, two groups at a time: the same operations in every lane as
// CosSin's on a double, so the same bits as LaneLoops. Include it only from
// a file compiled as the kernels are (-O3, -ffp-contract=off).
#pragma once

#include "ephemlib/analytic/branch_free_cos_sin.h"
#include "ephemlib/analytic/series_kernel.h"

#include <cstdint>

namespace ephemlib::analytic {

struct VectorLanes {
    static_assert(kSeriesLanes == kCosSinLanes, "the sums run in the lanes AddLanes adds");

    // The kSeriesLanes lanes of a group as one vector (one register where
    // the machine has them that wide, else several); each lane sees the
    // operations of one term at a time.
    using Lanes = double __attribute__((vector_size(kSeriesLanes * sizeof(double))));
    using LaneBits = std::uint64_t __attribute__((vector_size(kSeriesLanes * sizeof(double))));

    KELVANE_ALWAYS_INLINE static Lanes Load(const double* p)
    {
        Lanes v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }

    KELVANE_ALWAYS_INLINE static double Add(Lanes v)
    {
        double lanes[kSeriesLanes];
        __builtin_memcpy(lanes, &v, sizeof lanes);
        return AddLanes(lanes);
    }

    template <bool withRate>
    KELVANE_ALWAYS_INLINE static void Sums(const CosineColumns& terms, double t, double& value, double* rate)
    {
        Lanes sum{};
        Lanes sumRate{};
#pragma GCC unroll 2
        for (int i = 0; i < terms.count; i += kSeriesLanes) {
            Lanes cosine, sine;
            CosSinOf<Lanes, LaneBits>(Load(terms.b + i) + Load(terms.c + i) * t, cosine, sine);
            sum += Load(terms.a + i) * cosine;
            if constexpr (withRate) sumRate -= Load(terms.ac + i) * sine;
        }
        value = Add(sum);
        if constexpr (withRate) *rate = Add(sumRate);
    }

    template <bool withRate>
    KELVANE_ALWAYS_INLINE static void Sums(const SineColumns& terms, double t, double& value, double* rate)
    {
        Lanes sum{};
        Lanes sumRate{};
#pragma GCC unroll 2
        for (int k = 0; k < terms.count; k += kSeriesLanes) {
            const Lanes f0 = Load(terms.f[0] + k), f1 = Load(terms.f[1] + k), f2 = Load(terms.f[2] + k),
                        f3 = Load(terms.f[3] + k), f4 = Load(terms.f[4] + k);
            const Lanes phase = f0 + t * (f1 + t * (f2 + t * (f3 + t * f4)));
            Lanes cosine, sine;
            CosSinOf<Lanes, LaneBits>(phase, cosine, sine);
            const Lanes a = Load(terms.a + k);
            sum += a * sine;
            if constexpr (withRate) {
                const Lanes phaseRate = f1 + t * (2.0 * f2 + t * (3.0 * f3 + t * 4.0 * f4));
                sumRate += a * phaseRate * cosine;
            }
        }
        value = Add(sum);
        if constexpr (withRate) *rate = Add(sumRate);
    }
};

} // namespace ephemlib::analytic
