#include "shell/pages/easter.h"

#include <gtest/gtest.h>

namespace {

struct EasterCase {
    int year;
    int month;
    int day;
};

// Gregorian dates from published Easter tables (e.g. the U.S. Naval
// Observatory's "Date of Easter" list); 1818 and 2285 hold the earliest
// possible date, March 22; 2038 is among the latest, April 25.
TEST(Easter, GregorianDates)
{
    for (EasterCase c : {EasterCase{2000, 4, 23}, {2019, 4, 21}, {2038, 4, 25}, {1818, 3, 22},
                         {2285, 3, 22}, {2004, 4, 11}, {1583, 4, 10}, {2024, 3, 31}}) {
        const MonthDay easter = EasterDate(c.year);
        EXPECT_EQ(easter.month, c.month) << c.year;
        EXPECT_EQ(easter.day, c.day) << c.year;
    }
}

// Orthodox Easter 2008 fell on April 27 (Gregorian), which is April 14 in the
// Julian calendar; 1582 (before the reform) April 15.
TEST(Easter, JulianRule)
{
    EXPECT_EQ(JulianEaster(2008).month, 4);
    EXPECT_EQ(JulianEaster(2008).day, 14);
    EXPECT_EQ(EasterDate(1582).month, 4);
    EXPECT_EQ(EasterDate(1582).day, 15);
}

// The Julian rule repeats every 532 years, through year 0 and before it.
TEST(Easter, YearsBeforeOneFollowTheCycle)
{
    for (int year : {0, -1, -100, -531, -4712}) {
        const MonthDay early = JulianEaster(year);
        const MonthDay later = JulianEaster(year + 532 * 10);
        EXPECT_EQ(early.month, later.month) << year;
        EXPECT_EQ(early.day, later.day) << year;
        EXPECT_TRUE((early.month == 3 && early.day >= 22) || (early.month == 4 && early.day <= 25))
            << year;
    }
}

TEST(Easter, MessageHasFourDatesToALine)
{
    const std::string text = EasterMessage(2004, 8);
    EXPECT_EQ(text.rfind("Date of Easter : Sunday\nApril 11, 2004\t", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6);
    EXPECT_NE(text.find("April 04, 2010\tApril 24, 2011\n"), std::string::npos) << text;
}

} // namespace
