// Numbers are printed and read with '.' whatever the user's locale.
#include "core/text/angle_text.h"
#include "core/time/calendar.h"
#include "core/text/date_format.h"
#include "core/text/date_parse.h"
#include "core/text/number_text.h"
#include "core/text/sexagesimal_format.h"
#include "core/text/sexagesimal_parse.h"
#include "core/text/time_text.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE.UTF-8 locale (Debian package locales-all)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        ASSERT_STREQ(probe, "0,5") << "the locale should print a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_ = "C";
};

TEST_F(CommaLocale, AnglesAndTimesArePrintedWithAPoint)
{
    ShowUnitsGuard on(true);
    const Angle angle = ((12LL * 3600 + 34 * 60 + 56) * 1'000'000) + 700'000;
    EXPECT_EQ(FormatAngle("dms.2", angle), "12\u00B034'56\".70");
    EXPECT_EQ(FormatAngle("d.3", angle), "12\u00B0.582");
    EXPECT_EQ(FormatSexagesimal("hms.2", 1, 10, 20, 59, 996000), "10:21:00.00");
    EXPECT_EQ(FormatSexagesimal("s.1", 1, 0, 1, 2, 300000), "62.3");
    EXPECT_EQ(FixedText(2451545.25, 2), "2451545.25");
}

TEST_F(CommaLocale, DatesArePrintedWithAPoint)
{
    ShowUnitsGuard on(true);
    EXPECT_EQ(FormatDate("%jd.3 %Y.2 %D.1 %hms.2", J2000Instant), "2451545.000 2000.00 01.5 12:00:00.00");
    Instant t = J2000Instant;
    std::string date, time;
    SplitDateTime(t, 2, date, time);
    EXPECT_EQ(time, "12:00:00.00");
    EXPECT_EQ(FormatDuration(64'184'000, "s.3"), "64.184");
}

TEST_F(CommaLocale, NumbersAreReadWithAPoint)
{
    EXPECT_EQ(ParseAngle("0 0 15.5"), 15'500'000);
    EXPECT_EQ(ParseDate(TimeScaleTT, "2000 1 1.5"), J2000Instant);
    EXPECT_EQ(ParseDuration("0 0 1.25"), 1'250'000);
}

} // namespace
