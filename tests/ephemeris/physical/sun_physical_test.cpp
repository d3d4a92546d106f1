// The Sun's physical data against Meeus, Astronomical Algorithms (2nd ed.),
// Example 29.a (1992 October 13, 0h TD: P = 26.27, B0 = 5.99, L0 = 238.63
// degrees) and Example 25.a (the Sun's distance at that date, 0.99760775
// AU); the Carrington numbering and the sheet.
#include "ephemeris/physical/sun_physical.h"

#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SunPhysicalTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    const Instant example29a = InstantFromJD(TimeScaleTT, 2448908.5);
};

TEST_F(SunPhysicalTest, Example29aOfMeeus)
{
    const std::optional<SunPhysicalData> d = SunPhysicalDataAt(example29a);
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->P * DegreesPerRadian, 26.27, 0.02);
    EXPECT_NEAR(d->B0 * DegreesPerRadian, 5.99, 0.02);
    EXPECT_NEAR(d->L0 * DegreesPerRadian, 238.63, 0.02);
    // R = 0.99760775 AU: 497.81 s of light, a semi-diameter of 959.63"/R
    // (the table takes 959.65")
    // and a parallax of 8.794"/R.
    EXPECT_NEAR(d->lightTimeSeconds, 0.99760775 * 499.004782, 0.01);
    EXPECT_NEAR(d->semiDiameter * DegreesPerRadian * 3600.0, 959.63 / 0.99760775, 0.05);
    EXPECT_NEAR(d->parallax * DegreesPerRadian * 3600.0, 8.794 / 0.99760775, 0.001);
    // 1750 + (2448908.5 - 2445871.91) / 27.2752316 = 1861.33.
    EXPECT_EQ(d->carringtonRotation, 1861);
}

TEST(CarringtonRotation, NumberingAroundTheCentralMeridian)
{
    struct Case {
        double jd;
        double L0;
        int number;
    };
    const double start = 2445871.91;  // rotation 1750.0
    const double rotation = 27.2752316;
    const Case cases[] = {
        {start + 0.5 * rotation, 3.0, 1750},    // mid-rotation
        {start + 0.95 * rotation, 0.05, 1751},  // fraction above 0.9, L0 already below 0.1 rad
        {start + 0.95 * rotation, 0.1, 1750},   // L0 from 0.1 rad on
        {start + 0.95 * rotation, 6.0, 1750},   // the meridian not yet reached
        {start + 0.9 * rotation - 0.001, 0.05, 1750},  // fraction up to 0.9
        {start + 1.01 * rotation, 6.2, 1751},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarringtonRotationNumber(c.jd, c.L0), c.number) << c.jd - start << " " << c.L0;
}

TEST_F(SunPhysicalTest, SheetIsOneJoinedRowPerDate)
{
    ShowUnitsGuard units{true};
    testing_support::RecordingWorksheetWriter sheet;
    sheet.dateCount = 2;
    const std::vector<Instant> dates = {example29a, InstantFromJD(TimeScaleTT, 2448909.5),
                                        InstantFromJD(TimeScaleTT, 2448910.5)};
    WriteSunPhysicalSheet(sheet, dates);
    EXPECT_EQ(sheet.kind, KindJoinedDateMajor);
    EXPECT_EQ(sheet.columns, 9);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.groupLabels, std::vector<std::string>{"Sun"});
    EXPECT_EQ(sheet.groupCount, 1);
    EXPECT_EQ(sheet.dateCount, 2);
    EXPECT_EQ(sheet.Text(0, 0), "SUN - Illumination and Rotation Physical Data");
    ASSERT_EQ(sheet.headerDescription.size(), 16u);
    EXPECT_EQ(sheet.headerDescription[3].text, "Heliocentric");
    EXPECT_EQ(sheet.headerDescription[11].text, "Long.");
    EXPECT_EQ(sheet.headerJoins[3], 1);
    EXPECT_EQ(sheet.headerJoins[4], 2);
    ASSERT_EQ(sheet.textTable.rows, 2);
    EXPECT_EQ(sheet.textTable.At(0, 0), "497s.811");
    EXPECT_EQ(sheet.textTable.At(0, 6), "1861 ");
}

}  // namespace
