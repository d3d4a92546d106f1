#include "ephemeris/positions/table_spans.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

// The years a table asks for, from its first year: a span never ends before
// it begins, even at the last years an int holds.
TEST(TableSpans, YearSpansNeverWrapAround)
{
    const int firstYears[] = {2000, 287500, INT_MAX - 1, INT_MAX};
    for (int first : firstYears) {
        PlanetButtonRequest moon;
        moon.moonFromYear = first;
        moon.moonYears = INT_MAX;
        const std::optional<JdSpan> phases = PlanetButtonSpan(PlanetButton::MoonPhases, moon, 1);
        ASSERT_TRUE(phases) << first;
        EXPECT_LE(phases->first, phases->last) << first;

        PhenomenaRequest phenomena;
        phenomena.fromYear = first;
        phenomena.years = INT_MAX;
        const std::optional<JdSpan> geocentric = PhenomenaSpan(phenomena);
        ASSERT_TRUE(geocentric) << first;
        EXPECT_LE(geocentric->first, geocentric->last) << first;
    }
}

} // namespace
