// The satellite events of the real Jupiter against published predictions,
// the filter of the worksheet and the worksheet itself.
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/phenomena/satellite_events_sheet.h"

#include "core/time/calendar.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/show_units_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingWorksheetWriter;

constexpr double kJan1 = 2458484.5;                // 2019 January 1, 0h
constexpr double kTTMinusUTC = 69.184 / 86400.0;   // 37 s of leap seconds + 32.184 s

struct PublishedEvent {
    int day;     // of 2019 January
    int hour;    // UT
    int minute;
    int kind;
};

double PublishedJD(const PublishedEvent& e)
{
    return kJan1 + (e.day - 1) + (e.hour + e.minute / 60.0) / 24.0 + kTTMinusUTC;
}

// Sky & Telescope, January 2019, "Phenomena of Jupiter's Moons, January
// 2019" (UT, to the minute): Io (I) and Ganymede (III) on January 1 to 3.
const std::vector<PublishedEvent> kIo = {
    {1, 4, 8, EclipseDisappear},    {1, 6, 55, OccultationReappear}, {2, 1, 16, ShadowIngress},
    {2, 1, 52, TransitIngress},     {2, 3, 27, ShadowEgress},        {2, 4, 4, TransitEgress},
    {2, 22, 36, EclipseDisappear},  {3, 1, 25, OccultationReappear}, {3, 19, 45, ShadowIngress},
    {3, 20, 23, TransitIngress},    {3, 21, 55, ShadowEgress},       {3, 22, 34, TransitEgress},
};
const std::vector<PublishedEvent> kGanymede = {
    {1, 22, 37, EclipseDisappear},
    {2, 0, 36, EclipseReappear},
    {2, 1, 1, OccultationDisappear},
    {2, 3, 9, OccultationReappear},
};

class SatelliteEventsTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    ShowUnitsGuard units{true};
};

void ExpectPublished(int s, const std::vector<PublishedEvent>& published)
{
    ASSERT_TRUE(FindSatelliteEvents(kJan1, kJan1 + 3.0, s, nullptr));
    const std::vector<SatelliteEvent> listed = ListedSatelliteEvents(SatelliteEventList, kJan1);
    ASSERT_EQ(listed.size(), published.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].kind, published[i].kind) << "event " << i;
        EXPECT_NEAR(listed[i].JD, PublishedJD(published[i]), 2.0 / 1440.0)
            << "event " << i << " " << SatelliteEventNames[static_cast<std::size_t>(published[i].kind)]
            << " off by " << (listed[i].JD - PublishedJD(published[i])) * 1440.0 << " min";
    }
}

TEST_F(SatelliteEventsTest, IoOverThreeDaysAsPublished) { ExpectPublished(0, kIo); }

TEST_F(SatelliteEventsTest, GanymedeOverThreeDaysAsPublished) { ExpectPublished(2, kGanymede); }

// Saturn a few weeks before its opposition of 2009 March 8, with the rings
// nearly edge-on: Mimas and Titan pass in front of and behind the planet.
TEST_F(SatelliteEventsTest, SaturnSatellitesNearTheRingPlaneCrossingHaveEvents)
{
    const double start = 2454882.5;  // 2009 February 20
    for (int s : {4, 9}) {
        ASSERT_TRUE(FindSatelliteEvents(start, start + SatellitePeriods[static_cast<std::size_t>(s)], s, nullptr))
            << SatelliteNames[static_cast<std::size_t>(s)];
        const std::vector<SatelliteEvent>& events = SatelliteEventList;
        ASSERT_GE(events.size(), 4u) << SatelliteNames[static_cast<std::size_t>(s)];
        int transits = 0, occultations = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            transits += events[i].kind == TransitIngress;
            occultations += events[i].kind == OccultationDisappear;
            if (i > 0) {
                EXPECT_GE(events[i].JD, events[i - 1].JD);
            }
        }
        EXPECT_GE(transits, 1) << SatelliteNames[static_cast<std::size_t>(s)];
        EXPECT_GE(occultations, 1) << SatelliteNames[static_cast<std::size_t>(s)];
    }
}

struct FilterCase {
    const char* name;
    std::vector<int> kinds;   // one event a day from JD 10
    double JD0;
    std::vector<int> listed;
};

class HiddenLevelFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(HiddenLevelFilter, ListsWhatIsSeen)
{
    const FilterCase& c = GetParam();
    std::vector<SatelliteEvent> events;
    for (std::size_t i = 0; i < c.kinds.size(); ++i)
        events.push_back({10.0 + static_cast<double>(i), c.kinds[i]});
    std::vector<int> listed;
    for (const SatelliteEvent& e : ListedSatelliteEvents(events, c.JD0))
        listed.push_back(e.kind);
    EXPECT_EQ(listed, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HiddenLevelFilter,
    ::testing::Values(
        // Already eclipsed at JD0, then occulted: its disappearance behind the
        // planet and the end of the eclipse while hidden are not listed.
        FilterCase{"EclipsedThenOcculted",
                   {EclipseDisappear, OccultationDisappear, EclipseReappear, OccultationReappear}, 10.5,
                   {OccultationReappear}},
        FilterCase{"EclipseRunsIntoOccultation",
                   {EclipseDisappear, OccultationDisappear, EclipseReappear, OccultationReappear}, 0.0,
                   {EclipseDisappear, OccultationReappear}},
        FilterCase{"OccultationRunsIntoEclipse",
                   {OccultationDisappear, EclipseDisappear, OccultationReappear, EclipseReappear}, 0.0,
                   {OccultationDisappear, EclipseReappear}},
        FilterCase{"SeparatePhenomena",
                   {EclipseDisappear, EclipseReappear, OccultationDisappear, OccultationReappear}, 0.0,
                   {EclipseDisappear, EclipseReappear, OccultationDisappear, OccultationReappear}},
        FilterCase{"TransitsAlwaysListed",
                   {ShadowIngress, TransitIngress, ShadowEgress, TransitEgress}, 0.0,
                   {ShadowIngress, TransitIngress, ShadowEgress, TransitEgress}},
        FilterCase{"BeforeTheWindowNotListed", {ShadowIngress, ShadowEgress, TransitIngress}, 11.5,
                   {TransitIngress}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST_F(SatelliteEventsTest, WorksheetListsTheSeenEventsWithTheirStandardCoordinates)
{
    // Io on 2019 January 1: eclipsed, then occulted, then out from behind the
    // planet (its dates seen from the Earth, TT).
    const double reappear = PublishedJD({1, 6, 55, OccultationReappear});
    SatelliteEventList = {{kJan1 + 0.17, EclipseDisappear},
                          {kJan1 + 0.20, OccultationDisappear},
                          {kJan1 + 0.25, EclipseReappear},
                          {reappear, OccultationReappear}};
    RecordingWorksheetWriter sheet;
    std::string title;
    WriteSatelliteEventsSheet(title, sheet, 0, kJan1);
    EXPECT_EQ(title, "<<>> Phenomena of Io");
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.columns, 4);
    EXPECT_EQ(sheet.rows, 4);  // the title, the headings and two events
    EXPECT_EQ(sheet.Text(0, 0), "<<>> Phenomena of Io");
    EXPECT_EQ(sheet.RowTexts(1), (std::vector<std::string>{"    ", "Event", "X(\")", "Y(\")"}));
    EXPECT_EQ(sheet.Text(1, 2), "Eclipse disappear");
    EXPECT_EQ(sheet.Text(1, 3), "Occult.  reappear");
    EXPECT_EQ(sheet.Text(0, 2), "2019/01/01 04:04.8");
    EXPECT_EQ(sheet.ExtraText(0, 2), "2458484.67000");
    EXPECT_EQ(sheet.StyleAt(0, 2), PresetStyle::Plain);
    // At its reappearance Io stands at Jupiter's limb, about 16.4" from the
    // centre (Jupiter at 6.0 AU), on the east limb: before opposition a satellite
    // behind the planet moves eastwards.
    const std::string x = sheet.Text(2, 3);
    const std::string y = sheet.Text(3, 3);
    ASSERT_FALSE(x.empty());
    const double xs = std::stod(x.substr(0, x.find('"')) + x.substr(x.find('"') + 1));
    const double ys = std::stod(y.substr(0, y.find('"')) + y.substr(y.find('"') + 1));
    EXPECT_NEAR(std::hypot(xs, ys * 1.069), 16.4, 0.8) << x << " " << y;
    EXPECT_GT(xs, 0.0);
}

TEST(SatelliteStandardCoordinates, OffsetsFromThePlanetInSecondsOfArc)
{
    double x = 0.0, y = 0.0;
    const double arcsecond = 1.0 / 206264.80624709636;
    StandardCoordinates(1.0 + 10.0 * arcsecond, 0.0, 1.0, 0.0, x, y);
    EXPECT_NEAR(x, 10.0, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-9);
    StandardCoordinates(1.0, 0.5 - 20.0 * arcsecond, 1.0, 0.5, x, y);
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, -20.0, 1e-6);
}

} // namespace
