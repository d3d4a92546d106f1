#include "core/math/golden_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(GoldenSectionMinimum, FindsTheLeastValueOfAnIntervalWithOneMinimum)
{
    const auto shifted = [](double x) -> std::optional<double> { return (x - 0.3) * (x - 0.3) + 2.0; };
    const std::optional<GoldenSectionSample> least = GoldenSectionMinimum(shifted, -1.0, 4.0, 1e-10);
    ASSERT_TRUE(least);
    // Near a minimum the values differ by the square of the distance: the
    // place is known to about the square root of the values' precision.
    EXPECT_NEAR(least->at, 0.3, 1e-7);
    EXPECT_NEAR(least->value, 2.0, 1e-15);
    // At an end of the interval.
    const auto rising = [](double x) -> std::optional<double> { return std::exp(x); };
    const std::optional<GoldenSectionSample> atEnd = GoldenSectionMinimum(rising, 1.0, 2.0, 1e-10);
    ASSERT_TRUE(atEnd);
    EXPECT_NEAR(atEnd->at, 1.0, 1e-9);
}

TEST(GoldenSectionMinimum, AValueThatCannotBeHadEndsTheSearchWithNone)
{
    const auto brokenRight = [](double x) -> std::optional<double> {
        if (x > 0.9)
            return std::nullopt;
        return -x;
    };
    EXPECT_FALSE(GoldenSectionMinimum(brokenRight, 0.0, 1.0, 1e-10));
}

} // namespace
