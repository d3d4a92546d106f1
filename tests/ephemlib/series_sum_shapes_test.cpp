// The two shapes of the series sums give the same bits for every vector
// width the machine has, over every column of the VSOP87 planets and of
// ELP/MPP02: the kernels may take either, by the machine, and the figures
// must not depend on which.
#include "ephemlib/analytic/lane_loop_series_sums.h"
#include "ephemlib/analytic/series_columns.h"
#include "ephemlib/analytic/series_sum_targets.h"
#include "ephemlib/analytic/vector_series_sums.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>

namespace {

using namespace ephemlib::analytic;

using CosineKernel = void (*)(const CosineColumns&, double, double&, double*);
using SineKernel = void (*)(const SineColumns&, double, double&, double*);

struct WidthCase {
    const char* name;
    int level;  // the least ephemlib::VectorLevel that runs it
    CosineKernel vectorCosines, loopCosines;
    SineKernel vectorSines, loopSines;
};

const WidthCase kWidths[] = {
    {"Avx512", 2, &SumsAvx512<VectorLanes, CosineColumns>, &SumsAvx512<LaneLoops, CosineColumns>, &SumsAvx512<VectorLanes, SineColumns>,
     &SumsAvx512<LaneLoops, SineColumns>},
    {"Avx2", 1, &SumsAvx2<VectorLanes, CosineColumns>, &SumsAvx2<LaneLoops, CosineColumns>, &SumsAvx2<VectorLanes, SineColumns>, &SumsAvx2<LaneLoops, SineColumns>},
    {"Base", 0, &SumsBase<VectorLanes, CosineColumns>, &SumsBase<LaneLoops, CosineColumns>, &SumsBase<VectorLanes, SineColumns>, &SumsBase<LaneLoops, SineColumns>},
};

// Millennia (VSOP87) or centuries (ELP/MPP02) from J2000, 4000 BC to AD 6000.
constexpr double kTimes[] = {-0.6, -0.2, -0.0137, 0.0003, 0.21, 0.4};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

void PrintTo(const WidthCase& width, std::ostream* out) { *out << width.name; }

class SeriesSumShapes : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SeriesSumShapes, GiveTheSameBits)
{
    const WidthCase& width = GetParam();
    if (ephemlib::VectorLevel() < width.level)
        GTEST_SKIP() << "the machine has not this vector width";
    for (int series = 0; series <= 8; ++series) {
        const SeriesColumns& columns = series == 0 ? ElpMpp02Columns() : Vsop87Columns(series);
        for (double t : kTimes) {
            for (int c = 0; c < 3; ++c) {
                for (int k = 0; k < columns.Powers(c); ++k) {
                    double vectorValue = 0.0, vectorRate = 0.0, loopValue = 0.0, loopRate = 0.0, bareValue = 0.0;
                    double loopBare = 0.0;
                    if (series == 0) {
                        width.vectorSines(columns.Sines(c, k), t, vectorValue, &vectorRate);
                        width.loopSines(columns.Sines(c, k), t, loopValue, &loopRate);
                        width.vectorSines(columns.Sines(c, k), t, bareValue, nullptr);
                        width.loopSines(columns.Sines(c, k), t, loopBare, nullptr);
                    } else {
                        width.vectorCosines(columns.Cosines(c, k), t, vectorValue, &vectorRate);
                        width.loopCosines(columns.Cosines(c, k), t, loopValue, &loopRate);
                        width.vectorCosines(columns.Cosines(c, k), t, bareValue, nullptr);
                        width.loopCosines(columns.Cosines(c, k), t, loopBare, nullptr);
                    }
                    EXPECT_EQ(Bits(vectorValue), Bits(loopValue)) << series << " " << t << " " << c << " " << k;
                    EXPECT_EQ(Bits(vectorRate), Bits(loopRate)) << series << " " << t << " " << c << " " << k;
                    EXPECT_EQ(Bits(bareValue), Bits(vectorValue)) << series << " " << t << " " << c << " " << k;
                    EXPECT_EQ(Bits(loopBare), Bits(loopValue)) << series << " " << t << " " << c << " " << k;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, SeriesSumShapes, ::testing::ValuesIn(kWidths),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

} // namespace
