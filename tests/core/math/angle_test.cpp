#include "core/math/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 12°34'56.7" in millionths of a second of arc.
constexpr Angle Sample = ((12LL * 3600 + 34 * 60 + 56) * 1'000'000) + 700'000;

TEST(AngleFromDecimal, TruncatesWholeUnitsAndFractionTowardZero)
{
    EXPECT_EQ(AngleFromDecimal(12.5), 45'000'000'000);
    EXPECT_EQ(AngleFromDecimal(-12.5), -45'000'000'000);
    EXPECT_EQ(AngleFromDecimal(1e-10), 0);          // 0.36 of a unit
    EXPECT_EQ(AngleFromDecimal(-1e-7), -360);
    EXPECT_EQ(SetAngleDecimal(0.25), 900'000'000);
}

TEST(AngleFromDecimal, OutOfRangeInputsGiveTheLimitsNotOverflow)
{
    EXPECT_EQ(AngleFromDecimal(std::nan("")), 0);
    EXPECT_EQ(AngleFromDecimal(1e300), std::numeric_limits<Angle>::max());
    EXPECT_EQ(AngleFromDecimal(-HUGE_VAL), -std::numeric_limits<Angle>::max());
    EXPECT_EQ(AngleFromDecimal(2.5e9), 2'500'000'000LL * AngleUnitsPerDegree);
}

TEST(AngleToDecimal, InvertsTheUnit)
{
    EXPECT_DOUBLE_EQ(AngleToDecimal(45'000'000'000), 12.5);
    EXPECT_DOUBLE_EQ(AngleToDecimal(-Sample), -(12 + 34 / 60.0 + 56.7 / 3600));
    EXPECT_DOUBLE_EQ(DegToRad(180.0), M_PI);
}

TEST(DecomposeAngle, FillsTheSharedRecordFromTheMagnitude)
{
    DecomposeAngle(-Sample);
    EXPECT_EQ(DecomposedAngle.sign, -1);
    EXPECT_EQ(DecomposedAngle.degrees, 12);
    EXPECT_EQ(DecomposedAngle.minutes, 34);
    EXPECT_EQ(DecomposedAngle.seconds, 56);
    EXPECT_EQ(DecomposedAngle.microseconds, 700000);
    EXPECT_EQ(AngleFromDecomposed(), -Sample);

    DecomposeAngle(0);
    EXPECT_EQ(DecomposedAngle.sign, 1);
    EXPECT_EQ(AngleFromDecomposed(), 0);
}

TEST(DecomposeAngle, TheMostNegativeAngleDecomposes)
{
    DecomposeAngle(std::numeric_limits<Angle>::min());
    EXPECT_EQ(DecomposedAngle.sign, -1);
    EXPECT_EQ(DecomposedAngle.degrees, 2'562'047'788LL);
}

} // namespace
