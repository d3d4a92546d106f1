// Numbers are printed and read with '.' whatever the user's locale.
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/sexagesimal_format.h"
#include "core/sexagesimal_parse.h"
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

TEST_F(CommaLocale, AnglesAreReadWithAPoint)
{
    EXPECT_EQ(ParseAngle("0 0 15.5"), 15'500'000);
}

} // namespace
