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

struct ReferenceEvent {
    double jd; // TT, seen from the Earth
    int kind;
};

// Astronomy Engine 2.1.19 (npm astronomy-engine): Io's position from
// JupiterMoons and Jupiter's from GeoVector and HelioVector, its centre
// against the spheroid of 71,492 by 66,854 km about the IAU pole, the line
// of sight with its light times and the line from the Sun's centre with the
// light time to the Earth: each kind of event once, from 2019 January 1 to
// 3 (before Jupiter's opposition: the eclipse disappears, the occultation
// reappears) and 2019 August 1 (after it: the occultation disappears, the
// eclipse reappears). Sky & Telescope's table above agrees within 20 s.
const ReferenceEvent kIoEveryKind[] = {
    {2458484.67304, EclipseDisappear},     {2458484.78880, OccultationReappear},
    {2458485.55344, ShadowIngress},        {2458485.57875, TransitIngress},
    {2458485.64434, ShadowEgress},         {2458485.67010, TransitEgress},
    {2458696.99416, OccultationDisappear}, {2458697.13051, EclipseReappear},
};

// Every event seen within the window is listed, however near to either end:
// an Io window of 1.769 days starting 10 minutes before each kind of event,
// and one ending 10 minutes after it. Io's light time is 33 to 53 minutes:
// an eclipse reappearance or shadow egress seen 10 minutes after the first
// date happened before it; a disappearance or ingress 10 minutes before the
// end is followed by its pair's end after it.
TEST_F(SatelliteEventsTest, IoWindowsStartingOrEndingTenMinutesFromEachKindOfEvent)
{
    constexpr double TenMinutes = 10.0 / 1440.0;
    constexpr double IoWindow = 1.769;
    for (const ReferenceEvent& reference : kIoEveryKind) {
        const std::string name = SatelliteEventNames[static_cast<std::size_t>(reference.kind)];
        for (const double JD0 : {reference.jd - TenMinutes, reference.jd + TenMinutes - IoWindow}) {
            SCOPED_TRACE(name
                         + (JD0 < reference.jd - 0.5 ? " in a window ending after it"
                                                     : " in a window starting before it"));
            ASSERT_TRUE(FindSatelliteEvents(JD0, JD0 + IoWindow, 0, nullptr));
            RecordingWorksheetWriter sheet;
            std::string title;
            WriteSatelliteEventsSheet(title, sheet, 0, JD0);
            bool listed = false;
            for (int row = 2; row < sheet.rows; ++row) {
                const double jd = std::stod(sheet.ExtraText(0, row));
                EXPECT_GE(jd, JD0);
                EXPECT_LE(jd, JD0 + IoWindow);
                if (sheet.Text(1, row) == name && std::fabs(jd - reference.jd) < 2.0 / 1440.0)
                    listed = true;
            }
            EXPECT_TRUE(listed);
        }
    }
}

// Astronomy Engine 2.1.19, as for Io above: every occultation and transit
// of Callisto from 2012 to 2032 shorter than the 57.6-minute coarse step of
// the line-of-sight search (404 in all), grazing the poles of Jupiter, from
// 33 to 54 minutes long: first and last contact seen from the Earth (TT).
// Its transit of 2028 March 7 (JD 2461838.148, 21 minutes) is left out: in the
// theory used here Callisto passes some 200 km clear of the limb.
struct ReferencePair {
    double first;
    double last;
    int kind; // of the first contact
};
const ReferencePair kCallistoShortPassages[] = {
    {2456477.24072, 2456477.26654, TransitIngress},
    {2457666.46039, 2457666.49225, TransitIngress},
    {2458805.04172, 2458805.06480, TransitIngress},
    {2459727.43094, 2459727.45664, TransitIngress},
    {2460824.43820, 2460824.46810, OccultationDisappear},
    {2461788.26568, 2461788.30298, TransitIngress},
    {2461846.41146, 2461846.43761, OccultationDisappear},
    {2462030.59027, 2462030.62606, OccultationDisappear},
    {2463152.46110, 2463152.49216, OccultationDisappear},
};

// A passage shorter than the coarse step is found between the steps,
// wherever the steps fall: in Callisto windows of 16.689 days starting 7
// hours before it, moved by tenths of the 57.6-minute step. Both contacts
// are found, of the kinds of Astronomy Engine's and within 10 minutes of
// its dates (a grazing passage's contacts move by minutes with a hundred
// kilometres of the satellite's place, about what its theories differ by).
TEST_F(SatelliteEventsTest, CallistosShortPassagesAreFound)
{
    constexpr double CallistoWindow = 16.689;
    for (const ReferencePair& reference : kCallistoShortPassages) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            SCOPED_TRACE(testing::Message()
                         << std::fixed << "passage from JD " << reference.first << ", tenth " << tenth);
            const double JD0 = reference.first - 0.3 - tenth * 0.004;
            if (!FindSatelliteEvents(JD0, JD0 + CallistoWindow, 3, nullptr)) {
                ADD_FAILURE() << "no event in the window";
                continue;
            }
            // The search's events (the worksheet leaves out the occultation
            // of 2028 March 15, which Callisto spends in the shadow).
            const std::vector<SatelliteEvent>& found = SatelliteEventList;
            // The event of a kind nearest to a date.
            const auto nearest = [&](int kind, double jd) {
                const SatelliteEvent* best = nullptr;
                for (const SatelliteEvent& e : found)
                    if (e.kind == kind && (!best || std::fabs(e.JD - jd) < std::fabs(best->JD - jd)))
                        best = &e;
                return best;
            };
            const int lastKind = reference.kind == TransitIngress ? TransitEgress : OccultationReappear;
            const SatelliteEvent* first = nearest(reference.kind, reference.first);
            const SatelliteEvent* last = nearest(lastKind, reference.last);
            if (first == nullptr || last == nullptr) {
                ADD_FAILURE() << "not found";
                continue;
            }
            EXPECT_NEAR(first->JD, reference.first, 10.0 / 1440.0);
            EXPECT_NEAR(last->JD, reference.last, 10.0 / 1440.0);
            EXPECT_GT(last->JD, first->JD);
        }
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
