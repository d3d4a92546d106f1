// The date fields of the precession dialog: Besselian years, the JD form
// and the switch between a JD and a date text.
#include "ephemeris/physical/precession_dates.h"

#include "core/time/julian_day.h"

#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(PrecessionDates, BesselianYears)
{
    EXPECT_EQ(JdFieldText(BesselianYearJD(1950)), "    2433282.42346");
    EXPECT_EQ(JdFieldText(BesselianYearJD(1900)), "    2415020.31352");
    EXPECT_EQ(JdFieldText(BesselianYearJD(0)), "    1721060.13584");
}

TEST(PrecessionDates, SwitchRoundTrip)
{
    ShowUnitsGuard units(true);
    const SwitchedDateField date = SwitchDateForm("2451545.0");
    EXPECT_EQ(date.jd, 2451545.0);
    EXPECT_EQ(date.text, "2000/01/01 12:00:00");
    const SwitchedDateField back = SwitchDateForm(date.text);
    EXPECT_EQ(back.jd, 2451545.0);
    EXPECT_EQ(back.text, "    2451545.00000");
    // The JD form is a plain number again.
    EXPECT_EQ(SwitchDateForm(back.text).text, date.text);
}

TEST(PrecessionDates, FieldsAsInstants)
{
    EXPECT_EQ(InstantFromDateField("2446895.5"), InstantFromJD(TimeScaleTT, 2446895.5));
    EXPECT_EQ(InstantFromDateField("1987/04/10"), InstantFromJD(TimeScaleTT, 2446895.5));
    // A text that is no number reads as JD 0, never as a value beyond it.
    EXPECT_EQ(InstantFromDateField("nan"), InstantFromJD(TimeScaleTT, 0.0));
}

}  // namespace
