// The Moon's data tables, written into the recording writer, at Meeus'
// date of examples 48.a and 53.a (1992 April 12, 0h TD).
#include "ephemeris/moon/moon_data_tables.h"

#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

std::vector<std::string> Headings(const RecordingWorksheetWriter& sheet)
{
    std::vector<std::string> texts;
    for (const HeaderCellDescription& cell : sheet.headerDescription)
        texts.push_back(cell.text);
    return texts;
}

class MoonDataTablesTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    RecordingWorksheetWriter sheet;
    const std::vector<Instant> dates{InstantFromJD(TimeScaleTT, 2448724.5), InstantFromJD(TimeScaleTT, 2448734.5)};
};

TEST_F(MoonDataTablesTest, GeocentricDataOne)
{
    ShowUnitsGuard units(true);
    ReportMoonGeocentric(sheet, dates);
    EXPECT_EQ(sheet.kind, KindJoinedDateMajor);
    EXPECT_EQ(sheet.columns, 10);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.TitleTexts(), std::vector<std::string>{"MOON - Geocentric Data (1)"});
    EXPECT_EQ(sheet.headingRowCount, 2);
    EXPECT_EQ(sheet.groupCount, 1);
    EXPECT_EQ(sheet.groupLabels, std::vector<std::string>{"Moon"});
    EXPECT_EQ(sheet.dateCount, 2);
    EXPECT_EQ(Headings(sheet), (std::vector<std::string>{"Luna", "Age", "     ", "Phase", "Elong-", "Bright", "Sun's",
                                                         " ", " ", "tion", "   ", "Phase", "Angle", "ation", " Limb ",
                                                         "Lng", "Lat", "coLng"}));
    EXPECT_EQ(sheet.headerJoins,
              (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(sheet.textTable.columns, 9);
    ASSERT_EQ(sheet.textTable.cells.size(), 18u);

    // Meeus 48.a: k = 0.6786, i = 69.0756 degrees, bright limb 285.0; the
    // waxing Moon east of the Sun. Lunation 857 (new Moon of 1992 April 3).
    EXPECT_EQ(sheet.textTable.At(0, 0), " 857");
    EXPECT_EQ(sheet.textTable.At(0, 1).find('d'), 1u) << sheet.textTable.At(0, 1);  // "8d.x"
    EXPECT_EQ(sheet.textTable.At(0, 2), "0.679");
    EXPECT_EQ(sheet.textTable.At(0, 3).substr(0, 2), "69") << sheet.textTable.At(0, 3);
    EXPECT_EQ(sheet.textTable.At(0, 4).substr(sheet.textTable.At(0, 4).size() - 2), " E");
    EXPECT_EQ(sheet.textTable.At(0, 5).substr(0, 3), "285") << sheet.textTable.At(0, 5);
    // Meeus 53.a: the Sun's selenographic longitude 67.89, colongitude
    // 450 - 67.89 = 22.11 degrees.
    EXPECT_EQ(sheet.textTable.At(0, 6).substr(0, 2), "67") << sheet.textTable.At(0, 6);
    EXPECT_EQ(sheet.textTable.At(0, 8).substr(0, 2), "22") << sheet.textTable.At(0, 8);
    // Ten days later (April 22) the Moon wanes, west of the Sun.
    EXPECT_EQ(sheet.textTable.At(1, 4).substr(sheet.textTable.At(1, 4).size() - 2), " W");
}

TEST_F(MoonDataTablesTest, UnitSymbolsOffLeaveAgeAndLightTimeBare)
{
    ShowUnitsGuard units(false);
    ReportMoonGeocentric(sheet, dates);
    EXPECT_EQ(sheet.textTable.At(0, 1).find('d'), std::string::npos) << sheet.textTable.At(0, 1);
    RecordingWorksheetWriter data;
    ReportMoonData(data, dates, 0);
    EXPECT_EQ(data.textTable.At(0, 0), "1.229");
}

TEST_F(MoonDataTablesTest, GeocentricDataTwo)
{
    ShowUnitsGuard units(true);
    ReportMoonData(sheet, dates, 0);
    EXPECT_EQ(sheet.columns, 7);
    EXPECT_EQ(sheet.rows, 5);
    EXPECT_EQ(sheet.TitleTexts(), std::vector<std::string>{"MOON - Geocentric Data (2)"});
    EXPECT_EQ(Headings(sheet), (std::vector<std::string>{"Light", "  Semi  ", "        ", "Earth's", " ", "Axis",
                                                         " Time", "Diameter", "Parallax", "Long", "Lat", "P.A."}));
    EXPECT_EQ(sheet.headerJoins, (std::vector<std::uint16_t>{0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(sheet.textTable.columns, 6);
    // 368,409.7 km: 1.229 light seconds, 1s.229 with the symbol.
    EXPECT_EQ(sheet.textTable.At(0, 0), "1s.229");
    // Meeus 53.a: librations -1.23 and +4.20, axis 15.08 degrees.
    EXPECT_EQ(sheet.textTable.At(0, 3).substr(0, 6), "-1\u00B0.2") << sheet.textTable.At(0, 3);
    EXPECT_EQ(sheet.textTable.At(0, 4).substr(0, 5), "4\u00B0.2") << sheet.textTable.At(0, 4);
    EXPECT_EQ(sheet.textTable.At(0, 5).substr(0, 6), "15\u00B0.0") << sheet.textTable.At(0, 5);
    EXPECT_EQ(sheet.topocentric, 0);
}

TEST_F(MoonDataTablesTest, TopocentricDataNameTheStation)
{
    ShowUnitsGuard units(true);
    StationRecord record;
    record.latitudeDegrees = 48.836;
    record.sinLatitude = std::sin(48.836 * M_PI / 180);
    record.cosLatitude = std::cos(48.836 * M_PI / 180);
    record.longitudeDegrees = 2.336;
    record.altitude = 67;
    testing_support::ScopedStation station(record);
    ReportMoonData(sheet, dates, 1, {"Paris Observatory", 67, "48\u00B050'10\"", "2\u00B020'14\""});
    EXPECT_EQ(sheet.columns, 8);
    EXPECT_EQ(sheet.rows, 7);
    EXPECT_EQ(sheet.TitleTexts(), (std::vector<std::string>{"MOON - Topocentric Data", "Paris Observatory - Altitude: 67m",
                                                            "Latitude: 48\u00B050'10\" - Longitude: 2\u00B020'14\""}));
    EXPECT_EQ(sheet.headerDescription.size(), 14u);
    EXPECT_EQ(sheet.headerDescription[6].text, "Parall");
    EXPECT_EQ(sheet.headerDescription[13].text, "Angle");
    ASSERT_EQ(sheet.textTable.columns, 7);
    EXPECT_FALSE(sheet.textTable.At(0, 6).empty());
    EXPECT_EQ(sheet.topocentric, 1);
}

// Cancelled before their second date, the Moon's tables keep the first,
// as a table of that date alone has it, with the dates in step.
TEST_F(MoonDataTablesTest, CancelledTablesKeepTheDatesComputedSoFar)
{
    const StationLines station {};
    using Writer = std::function<void(WorksheetWriter&, const std::vector<Instant>&)>;
    const std::pair<const char*, Writer> tables[] = {
        {"Geo I", [](WorksheetWriter& w, const std::vector<Instant>& d) { ReportMoonGeocentric(w, d); }},
        {"Geo II",
         [&](WorksheetWriter& w, const std::vector<Instant>& d) { ReportMoonData(w, d, 0, station); }},
        {"Topocentric",
         [&](WorksheetWriter& w, const std::vector<Instant>& d) { ReportMoonData(w, d, 1, station); }},
    };
    for (const auto& [name, write] : tables) {
        RecordingWorksheetWriter cancelled;
        cancelled.cancelAtProgress = 1;
        write(cancelled, dates);
        RecordingWorksheetWriter one;
        write(one, {dates.front()});
        EXPECT_EQ(cancelled.dateCount, 1) << name;
        EXPECT_EQ(cancelled.sheetDates, std::vector<Instant> {dates.front()}) << name;
        EXPECT_EQ(cancelled.rows, one.rows) << name;
        EXPECT_EQ(cancelled.textTable.cells, one.textTable.cells) << name;
        EXPECT_EQ(cancelled.TitleTexts(), one.TitleTexts()) << name;
    }
}

TEST(MoonDataTableTexts, ElongationAndLibrationForms)
{
    ShowUnitsGuard units(true);
    EXPECT_EQ(ElongationText(-10.5), "10\u00B0.50 W");
    EXPECT_EQ(ElongationText(120.25), "120\u00B0.25 E");
    EXPECT_DOUBLE_EQ(LibrationLongitudeShown(350.0), -10.0);
    EXPECT_DOUBLE_EQ(LibrationLongitudeShown(180.06), 180.06 - 360.0);
    EXPECT_DOUBLE_EQ(LibrationLongitudeShown(-7.0), -7.0);
}

} // namespace
