// The kernels of the integrator's difference tables (prediction,
// correction, the shift that enters a new derivative), each built once per
// vector width. Include it only from a file compiled as the integrator is
// (-O3, -ffp-contract=off): every width then gives the same bits.
#pragma once

#include "ephemlib/vector_level.h"
#include "minorplanets/integration/adams_coefficients.h"

#include <cstddef>

#ifndef KELVANE_ALWAYS_INLINE
#define KELVANE_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

namespace difference_kernels {

// The rows of the difference table: row j of `table` holds the j-th
// backward differences of every component, rows `stride` apart; the
// kernels below take `size` components of each row from `table` on, a
// group of as many components as the vector unit holds at a time, kept in
// registers through all the rows (the last few one at a time, with the
// same operations). Each kernel is built once per vector width and the
// widest the machine has is taken at load: a group wider than the unit
// would not stay in registers (with AVX2 it tripled the time).

template <std::size_t Width>
struct LanesOf {
    typedef double type __attribute__((vector_size(Width * sizeof(double))));
};

template <std::size_t Width>
KELVANE_ALWAYS_INLINE typename LanesOf<Width>::type LoadLanes(const double* p)
{
    typename LanesOf<Width>::type v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <class Value>
KELVANE_ALWAYS_INLINE void StoreLanes(double* p, Value v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

// The kernels take G groups side by side so that their sums, each a chain
// of dependent additions through the rows, overlap.

// sum = gamma_0 row_0 + ... + gamma_{k-1} row_{k-1}, added in that order
// from zero, and predicted = y + h sum.
template <int G, typename Value, typename Load, typename Store>
KELVANE_ALWAYS_INLINE void PredictGroup(const double* table, std::size_t stride, std::size_t i, int k,
                                        const double* y, double h, double* sum, double* predicted, Load load,
                                        Store store)
{
    constexpr std::size_t width = sizeof(Value) / sizeof(double);
    Value total[G];
    for (int g = 0; g < G; ++g)
        total[g] = Value {};
    for (int j = 0; j < k; ++j) {
        const double gamma = AdamsCoefficients[static_cast<std::size_t>(j)];
        const double* row = table + static_cast<std::size_t>(j) * stride + i;
        for (int g = 0; g < G; ++g)
            total[g] += gamma * load(row + g * width);
    }
    for (int g = 0; g < G; ++g) {
        store(sum + i + g * width, total[g]);
        store(predicted + i + g * width, load(y + i + g * width) + h * total[g]);
    }
}

// kth = derivative - row_0 - ... - row_{k-1}, subtracted in that order, and
// y = predicted + h gamma_k kth.
template <int G, typename Value, typename Load, typename Store>
KELVANE_ALWAYS_INLINE void CorrectGroup(const double* table, std::size_t stride, std::size_t i, int k,
                                        const double* derivative, const double* predicted, double hGammaK,
                                        double* y, Load load, Store store)
{
    constexpr std::size_t width = sizeof(Value) / sizeof(double);
    Value kth[G];
    for (int g = 0; g < G; ++g)
        kth[g] = load(derivative + i + g * width);
    for (int j = 0; j < k; ++j) {
        const double* row = table + static_cast<std::size_t>(j) * stride + i;
        for (int g = 0; g < G; ++g)
            kth[g] -= load(row + g * width);
    }
    for (int g = 0; g < G; ++g)
        store(y + i + g * width, load(predicted + i + g * width) + hGammaK * kth[g]);
}

// Enters f as row 0; the new j-th difference is the new (j-1)-th minus the
// old (j-1)-th, up to `order`. With `sum`, the next step's prediction sums
// of the new rows (as PredictGroup adds them) come out too.
template <int G, typename Value, typename Load, typename Store>
KELVANE_ALWAYS_INLINE void ShiftGroup(double* table, std::size_t stride, std::size_t i, int order,
                                      const double* f, int k, double* sum, Load load, Store store)
{
    constexpr std::size_t width = sizeof(Value) / sizeof(double);
    Value newer[G], older[G], total[G];
    for (int g = 0; g < G; ++g) {
        newer[g] = load(f + i + g * width);
        older[g] = load(table + i + g * width);
        store(table + i + g * width, newer[g]);
        total[g] = Value {};
        if (sum && k > 0)
            total[g] += AdamsCoefficients[0] * newer[g];
    }
    for (int j = 1; j <= order; ++j) {
        double* row = table + static_cast<std::size_t>(j) * stride + i;
        const double gamma = AdamsCoefficients[static_cast<std::size_t>(j)];
        for (int g = 0; g < G; ++g) {
            const Value old = load(row + g * width);
            newer[g] = newer[g] - older[g];
            store(row + g * width, newer[g]);
            older[g] = old;
            if (sum && j < k)
                total[g] += gamma * newer[g];
        }
    }
    if (sum)
        for (int g = 0; g < G; ++g)
            store(sum + i + g * width, total[g]);
}

KELVANE_ALWAYS_INLINE double LoadOne(const double* p)
{
    return *p;
}
KELVANE_ALWAYS_INLINE void StoreOne(double* p, double v)
{
    *p = v;
}

// Groups of four vectors side by side, then single vectors, then single
// components. A macro, not a function taking a lambda: a lambda's body is a
// function of its own, which would not be compiled for each width's
// instruction set.
constexpr int SideBySide = 4;

#define KELVANE_FOR_GROUPS(Width, kernel, ...)                                                               \
    using Lanes = typename LanesOf<Width>::type;                                                             \
    std::size_t i = 0;                                                                                       \
    for (; i + SideBySide * Width <= size; i += SideBySide * Width)                                          \
        kernel<SideBySide, Lanes>(__VA_ARGS__, LoadLanes<Width>, StoreLanes<Lanes>);                         \
    for (; i + Width <= size; i += Width)                                                                    \
        kernel<1, Lanes>(__VA_ARGS__, LoadLanes<Width>, StoreLanes<Lanes>);                                  \
    for (; i < size; ++i)                                                                                    \
    kernel<1, double>(__VA_ARGS__, LoadOne, StoreOne)

// predicted = y + h sum_j gamma_j row_j, summed over j = 0 .. k - 1 in order.
struct PredictKernel {
    template <std::size_t Width>
    KELVANE_ALWAYS_INLINE static void Run(const double* table, std::size_t stride, std::size_t size, int k,
                                          const double* y, double h, double* sum, double* predicted)
    {
        KELVANE_FOR_GROUPS(Width, PredictGroup, table, stride, i, k, y, h, sum, predicted);
    }
};

// y = predicted + h gamma_k (derivative - sum_j row_j), the k-th difference
// of the predicted derivative taken by subtracting rows 0 .. k - 1 in order.
struct CorrectKernel {
    template <std::size_t Width>
    KELVANE_ALWAYS_INLINE static void Run(const double* table, std::size_t stride, std::size_t size, int k,
                                          const double* derivative, const double* predicted, double hGammaK,
                                          double* y)
    {
        KELVANE_FOR_GROUPS(Width, CorrectGroup, table, stride, i, k, derivative, predicted, hGammaK, y);
    }
};

// Enters f into the table up to `order`; with `sum`, the sums of the next
// prediction over rows 0 .. k - 1 of the new table.
struct ShiftKernel {
    template <std::size_t Width>
    KELVANE_ALWAYS_INLINE static void Run(double* table, std::size_t stride, std::size_t size, int order,
                                          const double* f, int k, double* sum)
    {
        KELVANE_FOR_GROUPS(Width, ShiftGroup, table, stride, i, order, f, k, sum);
    }
};

// A kernel built for AVX-512 (eight doubles a vector), AVX2 (four) and the
// base x86-64 (two), and run with the widest of them the machine has.
template <class Kernel, class... Args>
__attribute__((target("arch=x86-64-v4"))) void RunAvx512(Args... args)
{
    Kernel::template Run<8>(args...);
}
template <class Kernel, class... Args>
__attribute__((target("arch=x86-64-v3"))) void RunAvx2(Args... args)
{
    Kernel::template Run<4>(args...);
}
template <class Kernel, class... Args>
void RunBase(Args... args)
{
    Kernel::template Run<2>(args...);
}

template <class Kernel, class... Args>
void RunWidest(Args... args)
{
    using Runner = void (*)(Args...);
    static const Runner widest = [] {
        const int level = ephemlib::VectorLevel();
        return level == 2 ? Runner {&RunAvx512<Kernel, Args...>}
            : level == 1  ? Runner {&RunAvx2<Kernel, Args...>}
                          : Runner {&RunBase<Kernel, Args...>};
    }();
    widest(args...);
}

} // namespace difference_kernels
