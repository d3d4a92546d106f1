// The integrator's difference kernels give, at every vector width the
// machine has, the bits of one component at a time: the integrated rows
// must not depend on the machine that computed them. Tables of every size
// a chunk of bodies can hand them (whole groups, single vectors, single
// components left over), starting anywhere in a row.
#include "minorplanets/integration/difference_kernels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

namespace {

using namespace difference_kernels;

constexpr int kOrder = 12;                // the integrator's order index
constexpr std::size_t kRows = kOrder + 2; // rows of a table
constexpr std::size_t kStride = 192;      // components of a chunk's row
constexpr std::size_t kSizes[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 48, 100, 187};
constexpr std::size_t kStarts[] = {0, 3, 5}; // first component within the row

using Predict = void (*)(const double*, std::size_t, std::size_t, int, const double*, double, double*,
                         double*);
using Correct = void (*)(const double*, std::size_t, std::size_t, int, const double*, const double*, double,
                         double*);
using Shift = void (*)(double*, std::size_t, std::size_t, int, const double*, int, double*);

struct WidthCase {
    const char* name;
    int level; // the least ephemlib::VectorLevel that runs it
    Predict predict;
    Correct correct;
    Shift shift;
};

const WidthCase kWidths[] = {
    {"Avx512", 2, &RunAvx512<PredictKernel>, &RunAvx512<CorrectKernel>, &RunAvx512<ShiftKernel>},
    {"Avx2", 1, &RunAvx2<PredictKernel>, &RunAvx2<CorrectKernel>, &RunAvx2<ShiftKernel>},
    {"Base", 0, &RunBase<PredictKernel>, &RunBase<CorrectKernel>, &RunBase<ShiftKernel>},
};

void PrintTo(const WidthCase& width, std::ostream* out)
{
    *out << width.name;
}

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// Differences shrinking row by row, as a smooth orbit's do, and states and
// derivatives of a few AU and AU/day.
struct Tables {
    std::vector<double> table = std::vector<double>(kRows * kStride);
    std::vector<double> y = std::vector<double>(kStride);
    std::vector<double> f = std::vector<double>(kStride);

    explicit Tables(unsigned seed)
    {
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        double scale = 1e-2;
        for (std::size_t j = 0; j < kRows; ++j, scale *= 0.1)
            for (std::size_t i = 0; i < kStride; ++i)
                table[j * kStride + i] = scale * unit(random);
        for (std::size_t i = 0; i < kStride; ++i) {
            y[i] = 3.0 * unit(random);
            f[i] = 1e-2 * unit(random);
        }
    }
};

// One component at a time, in the order the kernels promise.
double PredictOne(const Tables& t, std::size_t i, int k, double h, double& sum)
{
    sum = 0.0;
    for (int j = 0; j < k; ++j)
        sum += AdamsCoefficients[static_cast<std::size_t>(j)] * t.table[j * kStride + i];
    return t.y[i] + h * sum;
}

double CorrectOne(const Tables& t, std::size_t i, int k, double predicted, double hGammaK)
{
    double kth = t.f[i];
    for (int j = 0; j < k; ++j)
        kth -= t.table[j * kStride + i];
    return predicted + hGammaK * kth;
}

// The table's column i after f enters it up to `order`, and the sums of the
// next prediction over its first k rows.
std::vector<double> ShiftOne(const Tables& t, std::size_t i, int order, int k, double& sum)
{
    std::vector<double> column(kRows);
    for (std::size_t j = 0; j < kRows; ++j)
        column[j] = t.table[j * kStride + i];
    double newer = t.f[i];
    double older = column[0];
    column[0] = newer;
    sum = 0.0;
    if (k > 0)
        sum += AdamsCoefficients[0] * newer;
    for (int j = 1; j <= order; ++j) {
        const double old = column[static_cast<std::size_t>(j)];
        newer = newer - older;
        column[static_cast<std::size_t>(j)] = newer;
        older = old;
        if (j < k)
            sum += AdamsCoefficients[static_cast<std::size_t>(j)] * newer;
    }
    return column;
}

class DifferenceKernels : public ::testing::TestWithParam<WidthCase> {
protected:
    void SetUp() override
    {
        if (ephemlib::VectorLevel() < GetParam().level)
            GTEST_SKIP() << "the machine has not this vector width";
    }
};

TEST_P(DifferenceKernels, PredictAndCorrectGiveTheBitsOfOneComponentAtATime)
{
    const WidthCase& width = GetParam();
    const double h = -0.5;
    const double hGammaK = h * AdamsCoefficients[kOrder];
    for (std::size_t size : kSizes) {
        for (std::size_t start : kStarts) {
            const Tables t(static_cast<unsigned>(size * 7 + start));
            std::vector<double> sum(kStride, -1.0), predicted(kStride, -1.0), corrected(kStride, -1.0);
            width.predict(t.table.data() + start, kStride, size, kOrder, t.y.data() + start, h,
                          sum.data() + start, predicted.data() + start);
            width.correct(t.table.data() + start, kStride, size, kOrder, t.f.data() + start,
                          predicted.data() + start, hGammaK, corrected.data() + start);
            for (std::size_t i = 0; i < kStride; ++i) {
                if (i < start || i >= start + size) {
                    ASSERT_EQ(predicted[i], -1.0) << "written outside, size " << size << " at " << i;
                    ASSERT_EQ(corrected[i], -1.0) << "written outside, size " << size << " at " << i;
                    continue;
                }
                double oneSum = 0.0;
                const double onePredicted = PredictOne(t, i, kOrder, h, oneSum);
                ASSERT_EQ(Bits(sum[i]), Bits(oneSum)) << "size " << size << " start " << start << " at " << i;
                ASSERT_EQ(Bits(predicted[i]), Bits(onePredicted))
                    << "size " << size << " start " << start << " at " << i;
                ASSERT_EQ(Bits(corrected[i]), Bits(CorrectOne(t, i, kOrder, onePredicted, hGammaK)))
                    << "size " << size << " start " << start << " at " << i;
            }
        }
    }
}

TEST_P(DifferenceKernels, TheShiftGivesTheBitsOfOneComponentAtATime)
{
    const WidthCase& width = GetParam();
    // The multistep shift with the next sums, and the start-up's shorter
    // shifts without them.
    struct ShiftCase {
        int order, k;
        bool sums;
    };
    for (const ShiftCase c :
         {ShiftCase {kOrder + 1, kOrder, true}, ShiftCase {1, 0, false}, ShiftCase {6, 0, false}}) {
        for (std::size_t size : kSizes) {
            for (std::size_t start : kStarts) {
                const Tables before(static_cast<unsigned>(size * 11 + start + 100 * c.order));
                Tables after = before;
                std::vector<double> sum(kStride, -1.0);
                width.shift(after.table.data() + start, kStride, size, c.order, before.f.data() + start, c.k,
                            c.sums ? sum.data() + start : nullptr);
                for (std::size_t i = 0; i < kStride; ++i) {
                    const bool inside = i >= start && i < start + size;
                    double oneSum = 0.0;
                    const std::vector<double> column = ShiftOne(before, i, c.order, c.k, oneSum);
                    for (std::size_t j = 0; j < kRows; ++j) {
                        const double expected = inside ? column[j] : before.table[j * kStride + i];
                        ASSERT_EQ(Bits(after.table[j * kStride + i]), Bits(expected))
                            << "order " << c.order << " size " << size << " start " << start << " row " << j
                            << " at " << i;
                    }
                    if (c.sums && inside)
                        ASSERT_EQ(Bits(sum[i]), Bits(oneSum))
                            << "size " << size << " start " << start << " at " << i;
                    else
                        ASSERT_EQ(sum[i], -1.0) << "sum written, order " << c.order << " at " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, DifferenceKernels, ::testing::ValuesIn(kWidths),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

} // namespace
