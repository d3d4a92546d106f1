#include "core/text/typed_date_check.h"

#include "core/text/date_parse.h"
#include "core/time/julian_day.h"

#include <gtest/gtest.h>

namespace {

const std::string Range = "Date: only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";

struct Case {
    const char* text;
    std::string refusal;
};

TEST(TypedDateCheck, JulianDaysMustBeFiniteAndInsideTheDates)
{
    const Case cases[] = {
        {"2451545.0", ""},
        {"0", ""},
        {"  106728643.0", ""}, // 287500/12/31 12h
        {"abc", ""},           // no number: the field's default
        {"", ""},
        {"nan", "Date: \"nan\" is not a finite number."},
        {"inf", "Date: \"inf\" is not a finite number."},
        {" -inf", "Date: \"-inf\" is not a finite number."},
        {"1e999", "Date: \"1e999\" is not a finite number."},
        {"1e300", Range},
        {"-5e9", Range},
        {"-0.5", Range},
        {"106728643.5", Range}, // 287501/01/01 0h
    };
    for (const Case& c : cases)
        EXPECT_EQ(JulianDayTextRefusal("Date", c.text), c.refusal) << c.text;
}

TEST(TypedDateCheck, DatesPastTheLastDayAreRefusedAndEarlierOnesRaised)
{
    const Case cases[] = {
        {"2000/01/01", ""},      {"287500/12/31 23:59:59", ""}, {"-5000/01/01", ""}, // raised to JD 0
        {"no digits", ""},                                                           // year 0, 1 January
        {"287501/01/01", Range}, {"300000/01/01", Range},       {"2147483647/12/31", Range},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTextRefusal("Date", c.text, TimeScaleUT), c.refusal) << c.text;
    EXPECT_EQ(InstantToJD(ParseDate(TimeScaleTT, "-5000/01/01")), 0.0);
}

TEST(TypedDateCheck, APlainNumberIsAJulianDayAndAnyOtherTextADate)
{
    EXPECT_EQ(DateOrJulianDayRefusal("Date", "nan", TimeScaleTT), "Date: \"nan\" is not a finite number.");
    EXPECT_EQ(DateOrJulianDayRefusal("Date", "300000/01/01", TimeScaleTT), Range);
    EXPECT_EQ(DateOrJulianDayRefusal("Date", "2004/03/14", TimeScaleTT), "");
}

} // namespace
