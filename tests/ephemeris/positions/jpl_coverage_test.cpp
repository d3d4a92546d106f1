// The yearly tables of the "3-Ephemeris" page and its satellite events with
// the JPL theory and dates the open file does not hold: each refuses before
// it writes anything and names the file's span, while the covered years, the analytic theories and
// the built-in apsides go on as before. The DE405 test file runs from
// JD 2436912.5 to 2473488.5.
#include "ephemeris/positions/ephemeris_tables.h"
#include "ephemeris/positions/jpl_choice.h"
#include "ephemeris/positions/jpl_coverage.h"

#include "core/engine/analytic_theory.h"
#include "core/math/units.h"
#include "core/time/calendar.h"
#include "shell/frame/app_settings.h"
#include "tests/ephemeris/positions/coverage_cases.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/notify_capture.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string De405Refusal = "JPL file from 1959/12/10 to 2060/01/30 only";

class JplCoverageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(UseJplFile(std::string(KELVANE_JPL_FIXTURES) + "/de405/UNIX.405"));
        ASSERT_FALSE(UseAnalyticTheory);
    }
    void TearDown() override
    {
        UseAnalyticTheories();
        JplFilePath.clear();
        JplFileName.clear();
    }

    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    testing_support::NotifyCapture notes;
};

enum class Expect { Refused, Written, WrittenWithoutFooter };

TableOutcome Outcome(Expect expect)
{
    switch (expect) {
    case Expect::Refused: return TableOutcome::Failed;
    case Expect::Written: return TableOutcome::Written;
    case Expect::WrittenWithoutFooter: return TableOutcome::WrittenWithoutFooter;
    }
    return TableOutcome::NotAvailable;
}

// A refusal leaves the worksheet untouched and says why once; a table that
// is written says nothing and has cells below its headings.
void CheckOutcome(Expect expect, TableOutcome outcome, const testing_support::RecordingWorksheetWriter& writer,
                  const std::vector<std::string>& messages)
{
    EXPECT_EQ(outcome, Outcome(expect));
    if (expect == Expect::Refused)
        coverage_cases::ExpectRefused(De405Refusal, writer, messages);
    else
        coverage_cases::ExpectWritten(writer, messages);
}

using coverage_cases::Date;

} // namespace

TEST_F(JplCoverageTest, PhenomenaRefuseYearsOutsideTheFile)
{
    struct Case {
        PhenomenaCentre centre;
        BodyId body;
        int fromYear;
        int years;
        Expect expect;
    };
    const Case cases[] = {
        {PhenomenaCentre::Geocentric, MercuryId, 1900, 1, Expect::Refused},
        {PhenomenaCentre::Geocentric, VenusId, 2059, 2, Expect::Refused}, // the last year left out
        {PhenomenaCentre::Geocentric, MarsId, 1950, 20, Expect::Refused}, // the first years left out
        {PhenomenaCentre::Geocentric, JupiterId, 2100, 1, Expect::Refused},
        {PhenomenaCentre::Geocentric, PlutoId, 1900, 1, Expect::Refused},
        {PhenomenaCentre::Heliocentric, MarsId, 1900, 1, Expect::Refused},
        // Jupiter's revolutions from its perihelion of 1999: the fifth ends
        // before that of 2058, the sixth in 2069.
        {PhenomenaCentre::Heliocentric, JupiterId, 2000, 6, Expect::Refused},
        {PhenomenaCentre::Heliocentric, JupiterId, 2000, 5, Expect::Written},
        {PhenomenaCentre::Geocentric, MercuryId, 2000, 1, Expect::Written},
        {PhenomenaCentre::Geocentric, VenusId, 2020, 1, Expect::Written},
        {PhenomenaCentre::Geocentric, JupiterId, 2059, 1, Expect::Written}, // the file's last whole year
        // The search starts from the perihelion or the aphelion before the
        // first 1 January: the span reaches one revolution back, into 1959.
        {PhenomenaCentre::Heliocentric, MercuryId, 1960, 1, Expect::Refused},
        {PhenomenaCentre::Heliocentric, MercuryId, 1961, 4, Expect::Written},
        // Built in: no position is computed.
        {PhenomenaCentre::Heliocentric, NeptuneId, 1900, 1, Expect::WrittenWithoutFooter},
        {PhenomenaCentre::Heliocentric, PlutoId, 1900, 1, Expect::Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << " from " << c.fromYear << " for " << c.years
                                        << (c.centre == PhenomenaCentre::Geocentric ? " geocentric" : " heliocentric"));
        testing_support::NotifyCapture caseNotes;
        testing_support::RecordingWorksheetWriter writer;
        writer.dateCount = c.years;
        const TableOutcome outcome = WritePhenomenaTable({c.centre, c.body, c.fromYear, c.years}, writer);
        CheckOutcome(c.expect, outcome, writer, caseNotes.Messages());
    }
}

TEST_F(JplCoverageTest, SunAndMoonTablesRefuseSpansOutsideTheFile)
{
    struct Case {
        PlanetButton button;
        Instant first;
        int rows;
        int moonFromYear;
        int moonYears;
        Expect expect;
    };
    const Case cases[] = {
        {PlanetButton::Seasons, Date(1950, 6, 1), 3, 0, 1, Expect::Refused},
        {PlanetButton::Seasons, Date(2058, 6, 1), 3, 0, 1, Expect::Refused},
        {PlanetButton::MoonPhases, Date(2000, 1, 1), 1, 2059, 2, Expect::Refused},
        {PlanetButton::MoonPhases, Date(2000, 1, 1), 1, 1900, 1, Expect::Refused},
        // Five lunations from December 2059 end in 2060 May.
        {PlanetButton::MoonOrbitalEvents, Date(2059, 12, 1), 5, 0, 1, Expect::Refused},
        // The first extremes are those before the first date, in November 1959.
        {PlanetButton::MoonDeclination, Date(1959, 12, 20), 1, 0, 1, Expect::Refused},
        {PlanetButton::Seasons, Date(2000, 1, 1), 2, 0, 1, Expect::Written},
        {PlanetButton::MoonPhases, Date(1900, 1, 1), 1, 2020, 1, Expect::Written},
        {PlanetButton::MoonOrbitalEvents, Date(2000, 1, 1), 3, 0, 1, Expect::Written},
        {PlanetButton::MoonDeclination, Date(2000, 1, 1), 3, 0, 1, Expect::Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button) << " row " << (&c - cases));
        testing_support::NotifyCapture caseNotes;
        testing_support::RecordingWorksheetWriter writer;
        const TableOutcome outcome =
            coverage_cases::WriteButtonTable(c.button, c.first, c.rows, c.moonFromYear, c.moonYears, writer);
        CheckOutcome(c.expect, outcome, writer, caseNotes.Messages());
    }
}

TEST_F(JplCoverageTest, TheAnalyticTheoriesComputeEveryYear)
{
    UseAnalyticTheories();
    testing_support::RecordingWorksheetWriter writer;
    writer.dateCount = 1;
    const TableOutcome outcome = WritePhenomenaTable({PhenomenaCentre::Geocentric, MercuryId, 1900, 1}, writer);
    CheckOutcome(Expect::Written, outcome, writer, notes.Messages());
    EXPECT_EQ(JplCoverageRefusal(0.0, 5000000.0), std::nullopt);
}

TEST_F(JplCoverageTest, TheSpanIsNamedInTheCalendarOfItsDates)
{
    // DE406's span as JPL's header gives it: JED 625360.5 (-3000 Feb 23,
    // Julian calendar) to 2816912.5 (3000 May 6).
    EXPECT_EQ(JplSpanMessage(625360.5, 2816912.5), "JPL file from -3000/02/23 to 3000/05/06 only");
    // Both bounds belong to the file.
    EXPECT_EQ(JplCoverageRefusal(2436912.5, 2473488.5), std::nullopt);
    EXPECT_EQ(JplCoverageRefusal(2436912.4, 2473488.5), De405Refusal);
    EXPECT_EQ(JplCoverageRefusal(2436912.5, 2473488.6), De405Refusal);
}

TEST_F(JplCoverageTest, SatelliteEventsRefuseDaysOutsideTheFile)
{
    struct Case {
        double firstJdTT;
        double days;
        Expect expect;
    };
    const Case cases[] = {
        {2415020.5, 10.0, Expect::Refused}, // 1900 January 1
        {2473450.5, 60.0, Expect::Refused}, // 2059 December 23, past the file's end
        {2458484.5, 10.0, Expect::Written}, // 2019 January 1
        // Io's windows from the file's first day and up to its last: the
        // pieces the search fits stay within the file.
        {2436912.5, 1.769, Expect::Written},
        {2473488.5 - 1.769, 1.769, Expect::Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from JD " << c.firstJdTT << " for " << c.days << " days");
        testing_support::NotifyCapture caseNotes;
        testing_support::RecordingWorksheetWriter writer;
        int questions = 0;
        bool opened = false;
        const TableOutcome outcome =
            coverage_cases::WriteIoEvents(c.firstJdTT, c.firstJdTT + c.days, writer, questions, opened);
        EXPECT_EQ(outcome, Outcome(c.expect));
        EXPECT_EQ(opened, c.expect != Expect::Refused);
        EXPECT_EQ(questions, 0);
        if (c.expect == Expect::Refused)
            EXPECT_EQ(caseNotes.Messages(), std::vector<std::string>{De405Refusal});
        else
            EXPECT_TRUE(caseNotes.Messages().empty());
    }
}

namespace {

// Paris, one hour east of Greenwich: the Sun rises, sets and crosses the
// prime vertical every day of January, and the nights are dark.
StationRecord Paris()
{
    return testing_support::StationAt("48 51", "2 21", 48.85, 2.35, 60, 35);
}

// `days` consecutive noons (TT) from 2060 January `day`.
std::vector<Instant> DaysOf2060(int day, int days)
{
    std::vector<Instant> dates;
    for (int d = 0; d < days; ++d)
        dates.push_back(InstantFromCalendar(2060, 1, day + d, 12, 0, 0.0, TimeScaleTT));
    return dates;
}

bool HasDots(const std::string& text)
{
    return text.find("\u00b7") != std::string::npos;
}

// Paris as the sheets' headings name it.
const StationLines ParisLines {"Paris", 35, "48 51", "2 21"};

// "Rising, Transit, Setting" of the Sun on `days` days from 2060 January `day`.
TableOutcome WriteSunRiseSet(int day, int days, testing_support::RecordingWorksheetWriter& writer)
{
    EphemerisTableRequest run;
    run.bodies = {SunId};
    run.dates = DaysOf2060(day, days);
    run.station = ParisLines;
    return WriteRunTable(FrameTable::RiseSet, run, writer);
}

// "Dawn, Dusk" on the same days.
TableOutcome WriteTwilight(int day, int days, testing_support::RecordingWorksheetWriter& writer)
{
    PlanetButtonRequest button;
    button.dates = DaysOf2060(day, days);
    button.station = ParisLines;
    writer.dateCount = days;
    return WritePlanetButtonTable(PlanetButton::DawnDusk, button, writer);
}

} // namespace

// Rising, transit and setting and the twilight near the file's end: a run
// whose last zone day (Paris, zone time) ends after 2060 January 30, 0h TT
// is refused before anything is computed; one whose days the file holds is
// computed to its last day, the piece's margin past the file's end cut off.
TEST_F(JplCoverageTest, RisingsAndTwilightRefuseDaysPastTheFile)
{
    testing_support::ScopedStation station {Paris()};
    ShowUnitsGuard units {true};
    for (int days : {6, 7}) {
        SCOPED_TRACE(testing::Message() << days << " days from 2060 January 25");
        testing_support::NotifyCapture caseNotes;
        testing_support::RecordingWorksheetWriter riseSet;
        EXPECT_EQ(WriteSunRiseSet(25, days, riseSet), TableOutcome::Failed);
        EXPECT_TRUE(riseSet.cells.empty());
        EXPECT_EQ(riseSet.textTable.rows, 0);

        testing_support::RecordingWorksheetWriter twilight;
        EXPECT_EQ(WriteTwilight(25, days, twilight), TableOutcome::Failed);
        EXPECT_TRUE(twilight.cells.empty());
        EXPECT_EQ(caseNotes.Messages(), (std::vector<std::string> {De405Refusal, De405Refusal}));
    }
    for (int first : {25, 17}) {
        // From the 25th five days, the last ending at 2060 January 29, 23h UT;
        // from the 17th the second block of ten ends there.
        const int days = 30 - first;
        SCOPED_TRACE(testing::Message() << days << " days from 2060 January " << first);
        testing_support::NotifyCapture caseNotes;
        testing_support::RecordingWorksheetWriter riseSet;
        ASSERT_EQ(WriteSunRiseSet(first, days, riseSet), TableOutcome::Written);
        ASSERT_EQ(riseSet.textTable.rows, days);
        for (int row = 0; row < days; ++row)
            for (int col = 0; col < riseSet.textTable.columns; ++col)
                EXPECT_FALSE(HasDots(riseSet.textTable.At(row, col))) << row << ' ' << col;

        testing_support::RecordingWorksheetWriter twilight;
        ASSERT_EQ(WriteTwilight(first, days, twilight), TableOutcome::Written);
        for (const auto& [position, cell] : twilight.cells)
            EXPECT_FALSE(HasDots(cell.text)) << position.first << ' ' << position.second;
        EXPECT_TRUE(caseNotes.Messages().empty()) << caseNotes.Messages().front();
    }
}

// With the analytic theories the same days and the ones after are computed
// as before.
TEST_F(JplCoverageTest, RisingsAndTwilightGoOnWithTheAnalyticTheories)
{
    UseAnalyticTheories();
    testing_support::ScopedStation station {Paris()};
    ShowUnitsGuard units {true};
    testing_support::RecordingWorksheetWriter riseSet;
    ASSERT_EQ(WriteSunRiseSet(25, 10, riseSet), TableOutcome::Written);
    ASSERT_EQ(riseSet.textTable.rows, 10);
    EXPECT_FALSE(HasDots(riseSet.textTable.At(9, 0)));
    testing_support::RecordingWorksheetWriter twilight;
    EXPECT_EQ(WriteTwilight(25, 10, twilight), TableOutcome::Written);
    EXPECT_TRUE(notes.Messages().empty());
}
