// The lunar eclipse report, written into the recording writer, for
// eclipses of NASA's canon: 2020 Jan 10 (penumbral), 2021 Nov 19 (partial),
// 2022 Nov 8 (total), and a full Moon without eclipse.
#include "ephemeris/eclipses/lunar_eclipse_report.h"

#include "ephemeris/eclipses/lunar_eclipse.h"
#include "ephemeris/moon/moon_phase_series.h"

#include "shell/frame/app_settings.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

// Full Moons (JDE) of the phases series: k = 247.5 (2020 Jan 10), 270.5
// (2021 Nov 19), 282.5 (2022 Nov 8), 269.5 (2021 Oct 20, no eclipse).
double FullMoon(double k)
{
    return MoonPhaseInstant(2, k);
}

std::vector<std::string> RowNames(const RecordingWorksheetWriter& sheet)
{
    std::vector<std::string> names;
    for (int row = 4; row < sheet.rows; ++row)
        names.push_back(sheet.Text(0, row));
    return names;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

class LunarEclipseReportTest : public ::testing::Test {
protected:
    void SetUp() override { LunarEclipseCorrection.current = DanjonCorrection; }
    void TearDown() override { LunarEclipseCorrection.current = saved; }
    int saved = LunarEclipseCorrection.current;
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
    RecordingWorksheetWriter sheet;
};

TEST_F(LunarEclipseReportTest, PenumbralEclipseHasTwoRows)
{
    ReportLunarEclipse(sheet, FullMoon(247.5));
    EXPECT_EQ(RowNames(sheet), (std::vector<std::string>{"enters penumbra", "leaves penumbra"}));
    EXPECT_TRUE(StartsWith(sheet.Text(0, 1), "Penumbral Eclipse, mag 0.8")) << sheet.Text(0, 1);
    // P1 17:07:45 UT, P4 21:12:19 UT (NASA).
    EXPECT_TRUE(StartsWith(sheet.Text(1, 4), "2020/01/10 17:0")) << sheet.Text(1, 4);
    EXPECT_TRUE(StartsWith(sheet.Text(1, 5), "2020/01/10 21:1")) << sheet.Text(1, 5);
}

TEST_F(LunarEclipseReportTest, PartialEclipseHasFourRows)
{
    ReportLunarEclipse(sheet, FullMoon(270.5));
    EXPECT_EQ(RowNames(sheet),
              (std::vector<std::string>{"enters penumbra", "enters umbra", "leaves umbra", "leaves penumbra"}));
    EXPECT_TRUE(StartsWith(sheet.Text(0, 1), "Partial Eclipse, mag 0.97")) << sheet.Text(0, 1);
    // U1 07:18:41 UT (NASA).
    EXPECT_TRUE(StartsWith(sheet.Text(1, 5), "2021/11/19 07:18:")) << sheet.Text(1, 5);
}

TEST_F(LunarEclipseReportTest, TotalEclipseReport)
{
    const double full = FullMoon(282.5);
    ReportLunarEclipse(sheet, full);
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.columns, 3);
    EXPECT_EQ(RowNames(sheet), (std::vector<std::string>{"enters penumbra", "enters umbra", "enters totality",
                                                         "leaves totality", "leaves umbra", "leaves penumbra"}));
    const std::vector<std::string> titles = sheet.TitleTexts();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_TRUE(StartsWith(titles[0], "<<>> Full Moon : 2022/11/08 ")) << titles[0];
    EXPECT_EQ(titles[0].substr(titles[0].size() - 2), "TT");
    EXPECT_TRUE(StartsWith(titles[1], "Total Eclipse, mag 1.3")) << titles[1];
    EXPECT_NE(titles[1].find("(dT:"), std::string::npos);
    // Greatest eclipse 10:59:08 UT (NASA).
    EXPECT_TRUE(StartsWith(titles[2], "Middle of Eclipse : 2022/11/08 10:59:")) << titles[2];
    EXPECT_EQ(sheet.RowTexts(3), (std::vector<std::string>{"Moon", "UT", "Pos angle"}));
    EXPECT_EQ(sheet.headingRowCount, 1);

    EXPECT_EQ(sheet.StyleAt(0, 4), PresetStyle::Number);
    EXPECT_EQ(sheet.StyleAt(1, 4), PresetStyle::Plain);
    for (int row : {6, 7}) {
        EXPECT_EQ(sheet.Text(2, row), "-- --");
        EXPECT_EQ(sheet.StyleAt(2, row), PresetStyle::CentredNumber);
    }
    for (int row : {4, 5, 8, 9}) {
        const double angle = std::stod(sheet.Text(2, row));
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
    }
    // The contacts in order, each cell with its UT JD.
    for (int row = 5; row < 10; ++row)
        EXPECT_GT(std::stod(sheet.ExtraText(1, row)), std::stod(sheet.ExtraText(1, row - 1)));
    EXPECT_TRUE(StartsWith(sheet.Text(1, 6), "2022/11/08 10:16:")) << sheet.Text(1, 6);  // U2 10:16:39

    EXPECT_EQ(sheet.computationsBegun, 1);
    EXPECT_EQ(sheet.computationsEnded, 1);
    EXPECT_EQ(sheet.footerOn, 1);
}

TEST_F(LunarEclipseReportTest, FullMoonWithoutEclipse)
{
    ReportLunarEclipse(sheet, FullMoon(269.5));
    EXPECT_EQ(sheet.columns, 1);
    EXPECT_EQ(sheet.rows, 2);
    EXPECT_TRUE(StartsWith(sheet.Text(0, 0), "Full Moon : 2021/10/20 ")) << sheet.Text(0, 0);
    EXPECT_EQ(sheet.Text(0, 1), "No Eclipse at this time");
    EXPECT_EQ(sheet.ColumnTextWidth(0), 60);
    EXPECT_EQ(sheet.footerOn, 0);
    EXPECT_EQ(sheet.computationsEnded, 1);
}

TEST_F(LunarEclipseReportTest, ChauvenetsShadowGivesTheLargerMagnitude)
{
    ReportLunarEclipse(sheet, FullMoon(270.5));
    const std::string danjon = sheet.Text(0, 1);
    LunarEclipseCorrection.current = ChauvenetCorrection;
    RecordingWorksheetWriter chauvenet;
    ReportLunarEclipse(chauvenet, FullMoon(270.5));
    EXPECT_GT(std::stod(chauvenet.Text(0, 1).substr(21)), std::stod(danjon.substr(21)));
}

} // namespace
