// The sine and cosine of one phase without a branch, for the series
// kernels: one reduction by the nearest multiple of pi/2 (in three parts,
// exact for phases up to about 1e8 rad) and the minimax polynomials of
// Cephes on [-pi/4, pi/4]; the quadrant picks and signs the results with bit
// operations; and the fixed-order sum of the lanes. Include it only from a kernel file compiled without
// contraction into fused multiply-adds (-ffp-contract=off), so that every
// build gives the same bits.
#pragma once

#include <bit>
#include <cstdint>

namespace ephemlib::analytic {

#define KELVANE_ALWAYS_INLINE inline __attribute__((always_inline))

constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kHalfPi1 = 1.57079625129699707031;
constexpr double kHalfPi2 = 7.54978941586159635336e-8;
constexpr double kHalfPi3 = 5.39030285815811905290e-15;
// Adding 1.5 * 2^52 rounds to an integer held in the low bits.
constexpr double kRounder = 6755399441055744.0;

// The one sequence of operations, for a double or for a vector of them
// (V a GCC vector of doubles, B the vector of 64-bit integers of its size):
// each lane of a vector gets the bits a double would.
template <typename V, typename B>
KELVANE_ALWAYS_INLINE void CosSinOf(V x, V& cosine, V& sine)
{
    const V shifted = x * kTwoOverPi + kRounder;
    const V n = shifted - kRounder;
    const B quadrant = std::bit_cast<B>(shifted);
    const V r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
    const V r2 = r * r;
    const V s = r + r * r2 * (-1.66666666666666307295e-1 +
                              r2 * (8.33333333332211858878e-3 +
                                    r2 * (-1.98412698295895385996e-4 +
                                          r2 * (2.75573136213857245213e-6 +
                                                r2 * (-2.50507477628578072866e-8 +
                                                      r2 * 1.58962301576546568060e-10)))));
    const V c = 1.0 - 0.5 * r2 +
                r2 * r2 * (4.16666666666665929218e-2 +
                           r2 * (-1.38888888888730564116e-3 +
                                 r2 * (2.48015872888517045348e-5 +
                                       r2 * (-2.75573141792967388112e-7 +
                                             r2 * (2.08757008419747316778e-9 +
                                                   r2 * -1.13585365213876817300e-11)))));
    // Quadrant 0: (c, s); 1: (-s, c); 2: (-c, -s); 3: (s, -c).
    const B one = quadrant - quadrant + 1;
    const B two = one + one;
    const B swap = (quadrant - quadrant) - (quadrant & one);
    const B cBits = std::bit_cast<B>(c);
    const B sBits = std::bit_cast<B>(s);
    const B cosineBits = ((cBits & ~swap) | (sBits & swap)) ^ (((quadrant + one) & two) << 62);
    const B sineBits = ((sBits & ~swap) | (cBits & swap)) ^ ((quadrant & two) << 62);
    cosine = std::bit_cast<V>(cosineBits);
    sine = std::bit_cast<V>(sineBits);
}

KELVANE_ALWAYS_INLINE void CosSin(double x, double& cosine, double& sine)
{
    CosSinOf<double, std::uint64_t>(x, cosine, sine);
}

// Sums of a kernel run in this many lanes, one per term of a group, and
// are added in one fixed order at the end.
inline constexpr int kCosSinLanes = 8;

KELVANE_ALWAYS_INLINE double AddLanes(const double lanes[kCosSinLanes])
{
    double half[kCosSinLanes / 2];
    for (int j = 0; j < kCosSinLanes / 2; ++j) half[j] = lanes[j] + lanes[j + kCosSinLanes / 2];
    return (half[0] + half[2]) + (half[1] + half[3]);
}

} // namespace ephemlib::analytic
