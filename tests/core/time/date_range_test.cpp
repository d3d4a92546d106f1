#include "core/time/date_range.h"

#include "core/time/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(DateRange, EndsWithTheLastDayOfItsLastYear)
{
    // 287501 January 1, 0h: day number 106728644 by Fliegel and Van
    // Flandern's Gregorian formula (Comm. ACM 11, 1968, 657).
    EXPECT_EQ(DatesEndJD(), 106728643.5);
    EXPECT_FALSE(IsPastLastDate(InstantFromCalendar(287500, 12, 31, 23, 59, 59.0, TimeScaleTT)));
    EXPECT_TRUE(IsPastLastDate(InstantFromCalendar(287501, 1, 1, 0, 0, 0.0, TimeScaleTT)));
}

TEST(DateRange, YearsFromTheFirstToTheLast)
{
    EXPECT_TRUE(YearsAreDatable(-4712, 1));
    EXPECT_TRUE(YearsAreDatable(287500, 1));
    EXPECT_TRUE(YearsAreDatable(2000, 0)); // at least one year
    EXPECT_TRUE(YearsAreDatable(287000, 501));
    EXPECT_FALSE(YearsAreDatable(287000, 502));
    EXPECT_FALSE(YearsAreDatable(-4713, 1));
    EXPECT_FALSE(YearsAreDatable(-100000, 10));
    EXPECT_FALSE(YearsAreDatable(2147483647, 2147483647));
    EXPECT_EQ(YearRangeRefusal("from Year"), "from Year: only years from -4712 to 287500 can be computed.");
}

} // namespace
