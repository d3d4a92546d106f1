// The small store of recent values the library keeps per thread.
#include "ephemlib/recent_values.h"
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ephemlib::RecentValues;

TEST(RecentValues, FindsTheLastValuesAndForgetsTheOldest)
{
    RecentValues<double, int, 3> recent;
    EXPECT_EQ(recent.Find(0.0), nullptr);  // an empty store holds nothing, not zero
    for (int k = 1; k <= 4; ++k) recent.Add(k * 0.5, k);
    EXPECT_EQ(recent.Find(0.5), nullptr);
    ASSERT_NE(recent.Find(1.0), nullptr);
    EXPECT_EQ(*recent.Find(1.0), 2);
    EXPECT_EQ(*recent.Find(2.0), 4);
    recent.Add(std::numeric_limits<double>::quiet_NaN(), 9);
    EXPECT_EQ(recent.Find(std::numeric_limits<double>::quiet_NaN()), nullptr);
}

// The Sun about the barycentre asked again after many other dates, and
// between them, is the same to the bit.
TEST(RecentValues, TheSunsStatesDoNotDependOnTheDatesAskedBefore)
{
    std::vector<std::vector<double>> dates;
    for (int k = 0; k < 80; ++k) dates.push_back({2451545.0 + 37 * k, 0.125 * (k % 8)});
    std::vector<std::vector<double>> first;
    for (auto& d : dates) {
        double st[6];
        ASSERT_FALSE(Planet(d, 1, st));
        first.emplace_back(st, st + 6);
    }
    for (int k = 79; k >= 0; k -= 3) {
        double st[6];
        ASSERT_FALSE(Planet(dates[static_cast<std::size_t>(k)], 1, st));
        EXPECT_EQ(std::vector<double>(st, st + 6), first[static_cast<std::size_t>(k)]) << k;
    }
}

} // namespace
