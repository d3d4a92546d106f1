// The end of the analytic theories' span (the end of 8000/12/31 TT) in the tables
// that compute over days: the yearly tables, the satellite events, the
// rising and setting and the twilight refuse a span that passes it before
// they write anything, naming the span; the same tables up to its last day
// are written as before.
#include "ephemeris/positions/ephemeris_tables.h"
#include "ephemeris/positions/table_spans.h"
#include "ephemeris/positions/theory_coverage.h"

#include "core/engine/analytic_theory.h"
#include "core/time/calendar.h"
#include "tests/ephemeris/positions/coverage_cases.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/notify_capture.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string SpanRefusal = "Analytic theories from -4712/01/01 to 8000/12/31 only";

using coverage_cases::Date;

class TheoryCoverageTest : public ::testing::Test {
protected:
    void SetUp() override { UseAnalyticTheory = true; }

    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

// A refused table leaves its worksheet untouched and says why once; a
// written one says nothing and has cells below its headings.
void CheckOutcome(bool refused, TableOutcome outcome, const testing_support::RecordingWorksheetWriter& writer,
                  const std::vector<std::string>& messages)
{
    if (refused) {
        EXPECT_EQ(outcome, TableOutcome::Failed);
        coverage_cases::ExpectRefused(SpanRefusal, writer, messages);
    } else {
        EXPECT_NE(outcome, TableOutcome::Failed);
        coverage_cases::ExpectWritten(writer, messages);
    }
}

} // namespace

TEST_F(TheoryCoverageTest, TheMessageNamesTheSpanAsThePlutoWindowIs)
{
    EXPECT_EQ(AnalyticSpanMessage(), SpanRefusal);
    EXPECT_EQ(TheorySpanRefusal(0.0, AnalyticTheoryLastJd), std::nullopt);
    // The message names the last day, which the span holds to its end.
    EXPECT_EQ(TheorySpanRefusal(AnalyticTheoryLastDayJd, AnalyticTheoryLastDayJd + 0.999), std::nullopt);
    EXPECT_EQ(TheorySpanRefusal(AnalyticTheoryLastJd + 0.001, AnalyticTheoryLastJd + 1.0), SpanRefusal);
    EXPECT_EQ(TheorySpanRefusal(2451545.0, AnalyticTheoryLastJd + 0.001), SpanRefusal);
    // The program raises moments before JD 0 to it: a span that starts
    // there (0h of -4712/01/01) is served.
    EXPECT_EQ(TheorySpanRefusal(-0.5, 10.0), std::nullopt);
}

TEST_F(TheoryCoverageTest, YearlyTablesRefuseYearsPastTheSpan)
{
    struct Case {
        PhenomenaCentre centre;
        BodyId body;
        int fromYear;
        int years;
        bool refused;
    };
    const Case cases[] = {
        // The year 8001 lies past the span, which holds 8000 to its end.
        {PhenomenaCentre::Geocentric, MercuryId, 8001, 1, true},
        {PhenomenaCentre::Geocentric, JupiterId, 8000, 2, true},
        {PhenomenaCentre::Geocentric, MarsId, 30000, 1, true},
        {PhenomenaCentre::Geocentric, MercuryId, 8000, 1, false},
        {PhenomenaCentre::Geocentric, VenusId, 7999, 2, false},
        {PhenomenaCentre::Geocentric, JupiterId, 8000, 1, false},
        {PhenomenaCentre::Geocentric, MercuryId, 7999, 1, false},
        // A heliocentric table is refused when its search reaches past the
        // span, written when it keeps inside: Uranus' one revolution from
        // 7850 ends in 7931, Jupiter's second from 7990 in 8002.
        {PhenomenaCentre::Heliocentric, MarsId, 7999, 1, false},
        {PhenomenaCentre::Heliocentric, JupiterId, 7990, 1, false},
        {PhenomenaCentre::Heliocentric, SaturnId, 7950, 1, false},
        {PhenomenaCentre::Heliocentric, UranusId, 7850, 1, false},
        {PhenomenaCentre::Heliocentric, MarsId, 7990, 1, false},
        {PhenomenaCentre::Heliocentric, JupiterId, 7990, 2, true},
        {PhenomenaCentre::Heliocentric, MarsId, 8000, 1, true},
        {PhenomenaCentre::Heliocentric, UranusId, 7850, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << " from " << c.fromYear << " for " << c.years);
        testing_support::NotifyCapture notes;
        testing_support::RecordingWorksheetWriter writer;
        writer.dateCount = c.years;
        const TableOutcome outcome = WritePhenomenaTable({c.centre, c.body, c.fromYear, c.years}, writer);
        CheckOutcome(c.refused, outcome, writer, notes.Messages());
    }

    struct ButtonCase {
        PlanetButton button;
        Instant first;
        int rows;
        int moonFromYear;
        bool refused;
    };
    const ButtonCase buttons[] = {
        {PlanetButton::Seasons, Date(8001, 6, 1), 1, 0, true},
        {PlanetButton::Seasons, Date(7999, 6, 1), 2, 0, false},
        {PlanetButton::MoonPhases, Date(2000, 1, 1), 1, 8001, true},
        {PlanetButton::MoonOrbitalEvents, Date(8000, 12, 1), 2, 0, true},
        {PlanetButton::Seasons, Date(8000, 6, 1), 1, 0, false},
        {PlanetButton::Seasons, Date(7999, 6, 1), 1, 0, false},
        {PlanetButton::MoonPhases, Date(2000, 1, 1), 1, 8000, false},
        {PlanetButton::MoonPhases, Date(2000, 1, 1), 1, 7999, false},
    };
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(testing::Message()
                     << "button " << static_cast<int>(c.button) << " row " << (&c - buttons));
        testing_support::NotifyCapture notes;
        testing_support::RecordingWorksheetWriter writer;
        const TableOutcome outcome =
            coverage_cases::WriteButtonTable(c.button, c.first, c.rows, c.moonFromYear, 1, writer);
        CheckOutcome(c.refused, outcome, writer, notes.Messages());
    }
}

TEST_F(TheoryCoverageTest, SatelliteEventsRefuseDaysPastTheSpan)
{
    testing_support::NotifyCapture notes;
    testing_support::RecordingWorksheetWriter writer;
    int questions = 0;
    bool opened = false;
    const TableOutcome outcome = coverage_cases::WriteIoEvents(
        AnalyticTheoryLastJd - 5.0, AnalyticTheoryLastJd + 5.0, writer, questions, opened);
    EXPECT_EQ(outcome, TableOutcome::Failed);
    EXPECT_FALSE(opened);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(notes.Messages(), std::vector<std::string> {SpanRefusal});
}

// Io's windows of 1.769 days that end in the last day of the span, from
// 8000/12/29 and up to the span's last instant: the pieces the search fits
// stop at the end of the span, so the window is computed without a failed
// fit and without the question of an empty window.
TEST_F(TheoryCoverageTest, SatelliteEventsUpToTheLastDayOfTheSpanAreComputed)
{
    for (const double first : {InstantToTTJD(Date(8000, 12, 29)), AnalyticTheoryLastJd - 1.769}) {
        SCOPED_TRACE(testing::Message() << "from JD " << first);
        testing_support::NotifyCapture notes;
        testing_support::RecordingWorksheetWriter writer;
        int questions = 0;
        bool opened = false;
        const TableOutcome outcome =
            coverage_cases::WriteIoEvents(first, first + 1.769, writer, questions, opened);
        EXPECT_EQ(outcome, TableOutcome::Written);
        EXPECT_TRUE(opened);
        EXPECT_EQ(questions, 0);
        EXPECT_TRUE(notes.Messages().empty()) << notes.Messages().front();
        EXPECT_GT(writer.rows, 2);
    }
}

// The Sun at Paris in the last days of the span: a week that runs into
// 8001 is refused; ten days to 8000 December 20 are computed, none dotted.
// (The zone days count in UT, about 1.4 days behind TT in 8000.)
TEST_F(TheoryCoverageTest, RisingsRefuseDaysPastTheSpan)
{
    testing_support::ScopedStation station {testing_support::StationAt("48 51", "2 21", 48.85, 2.35, 60, 35)};
    ShowUnitsGuard units {true};
    const auto sunRiseSet = [](int firstDay, int days, testing_support::RecordingWorksheetWriter& writer) {
        EphemerisTableRequest run;
        run.bodies = {SunId};
        for (int d = 0; d < days; ++d)
            run.dates.push_back(InstantFromCalendar(8000, 12, firstDay + d, 12, 0, 0.0, TimeScaleTT));
        run.station = {"Paris", 35, "48 51", "2 21"};
        return WriteRunTable(FrameTable::RiseSet, run, writer);
    };
    {
        testing_support::NotifyCapture notes;
        testing_support::RecordingWorksheetWriter writer;
        EXPECT_EQ(sunRiseSet(28, 7, writer), TableOutcome::Failed);
        EXPECT_TRUE(writer.cells.empty());
        EXPECT_EQ(writer.textTable.rows, 0);
        EXPECT_EQ(notes.Messages(), std::vector<std::string> {SpanRefusal});
    }
    testing_support::NotifyCapture notes;
    testing_support::RecordingWorksheetWriter writer;
    ASSERT_EQ(sunRiseSet(11, 10, writer), TableOutcome::Written);
    EXPECT_TRUE(notes.Messages().empty());
    ASSERT_EQ(writer.textTable.rows, 10);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < writer.textTable.columns; ++col)
            EXPECT_EQ(writer.textTable.At(row, col).find("\u00b7"), std::string::npos) << row << ' ' << col;
}

// The general Run needs the theory unless it holds only the Sun and the
// loaded set's bodies; its span is that of its dates, in any order.
TEST_F(TheoryCoverageTest, TheGeneralEphemerisSpansItsDates)
{
    EphemerisTableRequest run;
    run.centre = SunId;
    run.bodies = {LoadedMinorPlanetId(0), LoadedMinorPlanetId(3)};
    run.dates = {Date(9000, 1, 1), Date(8000, 1, 1)};
    EXPECT_FALSE(GeneralEphemerisSpan(run));
    for (BodyId centre : {EarthId, BarycentreId, MoonId}) {
        run.centre = centre;
        const std::optional<JdSpan> span = GeneralEphemerisSpan(run);
        ASSERT_TRUE(span);
        EXPECT_EQ(span->first, InstantToTTJD(Date(8000, 1, 1)));
        EXPECT_EQ(span->last, InstantToTTJD(Date(9000, 1, 1)));
    }
    run.centre = SunId;
    run.bodies.push_back(JupiterId + 1); // Io
    EXPECT_TRUE(GeneralEphemerisSpan(run));
}
