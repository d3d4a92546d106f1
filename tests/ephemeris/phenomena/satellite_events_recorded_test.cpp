// The satellite events' worksheets of whole windows, text by text, against
// the sheets recorded in recorded/: a change to how the search takes its
// positions must leave every date and coordinate of them as it was.
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/phenomena/satellite_events_sheet.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

struct RecordedWindow {
    const char* name;  // also the stem of the recorded file
    std::vector<int> satellites;
    double JD0;
    double JD1;
};

// Every cell of a sheet, a line a row: each cell's text and its extra text,
// and its style.
std::string SheetText(const RecordingWorksheetWriter& sheet, const std::string& title)
{
    std::ostringstream out;
    out << title << '\n' << "rows " << sheet.rows << " columns " << sheet.columns << '\n';
    for (int row = 0; row < sheet.rows; ++row) {
        for (int col = 0; col < sheet.columns; ++col) {
            const testing_support::RecordedCell* cell = sheet.CellAt(col, row);
            if (col > 0)
                out << '\t';
            if (cell != nullptr)
                out << cell->text << '|' << cell->extraText << '|' << static_cast<int>(cell->style);
        }
        out << '\n';
    }
    return out.str();
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two texts differ, with both lines.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string la;
    std::string lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB)
            return "none";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  recorded: " + (moreA ? la : "(end)") +
                   "\n  now:      " + (moreB ? lb : "(end)");
    }
}

void PrintTo(const RecordedWindow& window, std::ostream* out) { *out << window.name; }

class SatelliteEventsRecordedSheets : public ::testing::TestWithParam<RecordedWindow> {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
};

TEST_P(SatelliteEventsRecordedSheets, AreTheRecordedSheetsByteForByte)
{
    const RecordedWindow& window = GetParam();
    std::string sheets;
    for (int s : window.satellites) {
        ASSERT_TRUE(FindSatelliteEvents(window.JD0, window.JD1, s, nullptr)) << s;
        RecordingWorksheetWriter sheet;
        std::string title;
        WriteSatelliteEventsSheet(title, sheet, s, window.JD0);
        sheets += SheetText(sheet, title);
    }
    const std::string recordedPath = std::string(KELVANE_RECORDED_SHEETS_DIR) + "/" + window.name + ".txt";
    const std::string recorded = ReadFile(recordedPath);
    if (sheets != recorded) {
        // Kept in the test's working folder for a diff against the recording.
        std::ofstream(std::string(window.name) + ".now.txt", std::ios::binary) << sheets;
    }
    ASSERT_FALSE(recorded.empty()) << recordedPath;
    EXPECT_TRUE(sheets == recorded) << window.name << ", first difference at " << FirstDifference(recorded, sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SatelliteEventsRecordedSheets,
    ::testing::Values(
        // The four Galilean satellites over the year 2019.
        RecordedWindow{"galilean_2019", {0, 1, 2, 3}, 2458484.5, 2458484.5 + 365.0},
        // Saturn's satellites around the ring plane crossing of 2025: Mimas
        // (the finer coarse step) over a month, Tethys and Titan over the year.
        RecordedWindow{"mimas_2025_march", {4}, 2460735.5, 2460735.5 + 31.0},
        RecordedWindow{"saturnian_2025", {6, 9}, 2460676.5, 2460676.5 + 365.0}),
    [](const ::testing::TestParamInfo<RecordedWindow>& info) { return info.param.name; });

} // namespace
