// The Sun's physical data against Meeus, Astronomical Algorithms (2nd ed.),
// Example 29.a (1992 October 13, 0h TD: P = 26.27, B0 = 5.99, L0 = 238.63
// degrees) and Example 25.a (the Sun's distance at that date, 0.99760775
// AU); the Carrington numbering and the sheet.
#include "ephemeris/physical/sun_physical.h"

#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/instant_arithmetic.h"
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

// The published starts of Carrington rotations, where the longitude L0 of
// the disk centre passes 0 (Meeus, Astronomical Algorithms, 2nd ed., ch. 29,
// gives them within two minutes: 01:16.7, 09:15.0, 17:46.7 and 00:20.1 TT):
// two hours before, the previous rotation is under way; two hours after,
// the new one.
TEST_F(SunPhysicalTest, RotationNumberChangesAtThePublishedStarts)
{
    struct Start {
        int number;
        int year, month, day, hour, minute;
    };
    const Start starts[] = {
        {2185, 2016, 12, 14, 1, 15},
        {2186, 2017, 1, 10, 9, 13},
        {2235, 2020, 9, 7, 17, 45},
        {2236, 2020, 10, 5, 0, 18},
    };
    for (const Start& s : starts) {
        const Instant start = InstantFromCalendar(s.year, s.month, s.day, s.hour, s.minute, 0.0, TimeScaleUT);
        const std::optional<SunPhysicalData> before =
            SunPhysicalDataAt(InstantPlusDuration(start, -2 * MicrosecondsPerHour));
        const std::optional<SunPhysicalData> after =
            SunPhysicalDataAt(InstantPlusDuration(start, 2 * MicrosecondsPerHour));
        ASSERT_TRUE(before && after);
        EXPECT_EQ(before->carringtonRotation, s.number - 1) << s.number;
        EXPECT_EQ(after->carringtonRotation, s.number) << s.number;
        // L0 wraps through 360 degrees between the two.
        EXPECT_LT(before->L0, 0.1) << s.number;
        EXPECT_GT(after->L0, 2.0 * Pi - 0.1) << s.number;
    }
}

// Over years of dates every three hours, the number never goes down, and it
// steps by one exactly where L0 wraps from near 0 to near 360 degrees (L0
// decreases by about 1.6 degrees in three hours).
TEST_F(SunPhysicalTest, RotationNumberStepsByOneWhereL0Wraps)
{
    const double first = InstantToJD(InstantFromCalendar(2000, 1, 1, 0, 0, 0.0, TimeScaleTT));
    const double last = InstantToJD(InstantFromCalendar(2030, 1, 1, 0, 0, 0.0, TimeScaleTT));
    std::optional<SunPhysicalData> previous = SunPhysicalDataAt(InstantFromJD(TimeScaleTT, first));
    ASSERT_TRUE(previous);
    int wraps = 0;
    for (double jd = first + 0.125; jd <= last; jd += 0.125) {
        const std::optional<SunPhysicalData> d = SunPhysicalDataAt(InstantFromJD(TimeScaleTT, jd));
        ASSERT_TRUE(d);
        const bool wrapped = d->L0 > previous->L0;
        wraps += wrapped ? 1 : 0;
        ASSERT_EQ(d->carringtonRotation - previous->carringtonRotation, wrapped ? 1 : 0)
            << "JD " << jd << ": L0 " << previous->L0 << " then " << d->L0;
        previous = d;
    }
    // 30 years of 27.2753-day rotations: 401 or 402 starts.
    EXPECT_GE(wraps, 401);
    EXPECT_LE(wraps, 402);
}

TEST_F(SunPhysicalTest, AnL0OrParallacticAngleJustShortOfTheFullTurnShowsAsZero)
{
    ShowUnitsGuard units {false};
    SunPhysicalData d;
    d.L0 = TwoPi - 1e-6;               // 359.99994 degrees
    d.parallacticAngle = TwoPi - 1e-7; // 359.999994 degrees
    const std::vector<std::string> texts = SunPhysicalRowTexts(d);
    EXPECT_EQ(texts[3], "0.00");
    EXPECT_EQ(texts[7], "0.000");
    d.L0 = TwoPi - 1e-4; // 359.994 degrees
    EXPECT_EQ(SunPhysicalRowTexts(d)[3], "359.99");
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

// Cancelled at its fourth row, the sheet keeps the three rows computed, as a
// sheet of those three dates alone has them, and its dates agree.
TEST_F(SunPhysicalTest, ACancelledSheetKeepsTheRowsComputedSoFar)
{
    std::vector<Instant> dates;
    for (int day = 0; day < 10; ++day)
        dates.push_back(InstantFromJD(TimeScaleTT, 2448908.5 + day));
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.dateCount = 10;
    cancelled.cancelAtProgress = 3;
    WriteSunPhysicalSheet(cancelled, dates);
    testing_support::RecordingWorksheetWriter three;
    three.dateCount = 3;
    WriteSunPhysicalSheet(three, dates);

    EXPECT_EQ(cancelled.lastProgressDone, 3);
    EXPECT_EQ(cancelled.lastProgressTotal, 10);
    EXPECT_EQ(cancelled.dateCount, 3);
    EXPECT_EQ(cancelled.sheetDates, std::vector<Instant>(dates.begin(), dates.begin() + 3));
    EXPECT_EQ(cancelled.rows, three.rows);
    EXPECT_EQ(cancelled.textTable.rows, 3);
    EXPECT_EQ(cancelled.textTable.cells, three.textTable.cells);
    EXPECT_EQ(cancelled.TitleTexts(), three.TitleTexts());
}

}  // namespace
