// 64-bit arithmetic that saturates instead of overflowing: typed dates and
// spans can be arbitrarily large, and no computation may wrap around.
#pragma once

#include <cstdint>
#include <limits>

namespace saturating {

inline constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

inline std::int64_t Add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? Max : Min;
    return sum;
}

inline std::int64_t Subtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? Max : Min;
    return difference;
}

inline std::int64_t Multiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return ((a < 0) == (b < 0)) ? Max : Min;
    return product;
}

// Division rounding toward minus infinity (b > 0).
inline std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b < 0)
        --q;
    return q;
}

// The remainder that goes with FloorDivide: in [0, b).
inline std::int64_t FloorModulo(std::int64_t a, std::int64_t b)
{
    std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace saturating
