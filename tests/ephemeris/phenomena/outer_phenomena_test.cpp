// Geocentric phenomena of the outer bodies against published dates; the
// magnitude law at an event; the table. The references (UT):
// - the Mars opposition of 2020 October 13 at 23:20 (Astronomy magazine,
//   "Mars opposition 2020: See the Red Planet loom large": 7:20 p.m. EDT);
// - its stationary points of 2020 September 9 and November 14
//   (in-the-sky.org, D. Ford, "Mars enters retrograde motion" and "Mars
//   ends retrograde motion", computed from JPL's DE405, dated in UT);
// - the Jupiter opposition of 2022 September 26 at 20h (EarthSky, "Jupiter
//   at opposition September 26, 2022") and its conjunction with the Sun of
//   2022 March 5 (J. L. Hunt, "When the Curves Line Up", 2022 March 5, from
//   USNO data).
#include "ephemeris/phenomena/outer_phenomena.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/event_magnitude.h"

#include "core/bodies/body_id.h"
#include "core/engine/minor_planet_states.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/recorded_rows.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class OuterPhenomenaTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    BodyId savedBody = PhenomenaBody;
    std::string savedTitle = PhenomenaTitle;
    ~OuterPhenomenaTest() override
    {
        PhenomenaBody = savedBody;
        PhenomenaTitle = savedTitle;
    }
};

double UtJd(int year, int month, int day, double hour)
{
    // dT about 69 s in 2020-2022.
    return InstantToJD(InstantFromCalendar(year, month, day, 0, 0, 0.0, TimeScaleTT)) + (hour + 69.0 / 3600.0) / 24.0;
}

const OuterEvent* FindKind(const OuterEventList& list, int kind, double near, double within)
{
    for (const OuterEvent& e : list.events) {
        if (e.kind == kind && std::fabs(e.jd - near) < within)
            return &e;
    }
    return nullptr;
}

TEST_F(OuterPhenomenaTest, MarsIn2020)
{
    PhenomenaBody = MarsId;
    const OuterEventList list = FindOuterPhenomena(2020, 1);
    ASSERT_EQ(list.events.size(), 3u);
    const OuterEvent* opposition = FindKind(list, 2, UtJd(2020, 10, 13, 23.0), 0.1);
    ASSERT_NE(opposition, nullptr);
    EXPECT_NEAR(opposition->distance, 0.42, 0.01);
    EXPECT_NEAR(opposition->magnitude, -2.6, 0.1);
    EXPECT_NE(FindKind(list, 3, UtJd(2020, 9, 9, 12.0), 1.0), nullptr);
    // The table's stations are in right ascension, which Mars reaches on
    // November 15, 19h TT.
    EXPECT_NE(FindKind(list, 3, UtJd(2020, 11, 14, 0.0), 2.0), nullptr);
    EXPECT_EQ(list.yearCounts, (std::vector<std::pair<int, int>>{{2020, 3}}));
}

TEST_F(OuterPhenomenaTest, JupiterOppositionOf2022)
{
    PhenomenaBody = JupiterId;
    const OuterEventList list = FindOuterPhenomena(2022, 1);
    EXPECT_NE(FindKind(list, 2, UtJd(2022, 9, 26, 20.0), 0.2), nullptr);
    // The conjunction of 2022 March 5 and the two stations.
    EXPECT_NE(FindKind(list, 1, UtJd(2022, 3, 5, 12.0), 1.0), nullptr);
    EXPECT_EQ(list.events.size(), 4u);
}

TEST_F(OuterPhenomenaTest, NoTwoEventsWithinADayOverManyWindows)
{
    PhenomenaBody = SaturnId;
    const OuterEventList list = FindOuterPhenomena(2000, 12);
    ASSERT_GT(list.events.size(), 30u);
    for (std::size_t i = 1; i < list.events.size(); ++i)
        EXPECT_GT(list.events[i].jd - list.events[i - 1].jd, 1.0) << i;
    // A conjunction, two stations and an opposition each year.
    for (const auto& [year, count] : list.yearCounts)
        EXPECT_GE(count, 3) << year;
}

std::vector<double> StationDates(const OuterEventList& list)
{
    std::vector<double> dates;
    for (const OuterEvent& e : list.events) {
        if (e.kind == 3)
            dates.push_back(e.jd);
    }
    return dates;
}

void ExpectDates(const std::vector<double>& found, const std::vector<double>& expected, double within)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], within) << i;
}

// Every station in right ascension once, over many windows. The stations
// by PyEphem 4.1.4 (python3-ephem: the apparent geocentric right ascension
// of date, its rate's sign changes found to the second), JD. Saturn's of
// 2009 January 1 (2454833.318) lies a day after its station in longitude.
TEST_F(OuterPhenomenaTest, EachStationIsListedOnce)
{
    const std::vector<double> saturn = {2451556.567, 2451800.331, 2451935.152, 2452179.627, 2452313.927,
                                        2452559.045, 2452692.929, 2452938.501, 2453072.136, 2453317.942,
                                        2453451.500, 2453697.266, 2453831.001, 2454076.336, 2454210.556,
                                        2454455.008, 2454590.057, 2454833.318, 2454969.292, 2455211.283,
                                        2455348.181, 2455588.841, 2455726.694, 2455966.016, 2456104.884};
    PhenomenaBody = SaturnId;
    ExpectDates(StationDates(FindOuterPhenomena(2000, 13)), saturn, 0.01);

    const std::vector<double> mars = {2446591.498, 2446655.019, 2447400.455, 2447465.092, 2448184.983,
                                      2448258.176, 2448956.187, 2449033.961, 2449721.545, 2449802.198,
                                      2450486.260, 2450567.755, 2451255.905, 2451334.806, 2452041.140,
                                      2452110.444, 2452851.409, 2452912.087, 2453644.906, 2453715.449,
                                      2454420.173, 2454496.381, 2455187.151};
    PhenomenaBody = MarsId;
    ExpectDates(StationDates(FindOuterPhenomena(1985, 25)), mars, 0.01);
}

// Pluto's positions begin on 1700 January 1: its opposition of January 29
// (PyEphem 4.1.4: geocentric longitudes of date 180 degrees apart at JD
// 2342001.374) is found.
TEST_F(OuterPhenomenaTest, PlutoOppositionOfJanuary1700)
{
    PhenomenaBody = PlutoId;
    const OuterEventList list = FindOuterPhenomena(1700, 1);
    EXPECT_NE(FindKind(list, 2, 2342001.374, 0.1), nullptr);
}

// An entry of the loaded set on a two-body orbit from its elements
// (heliocentric, ecliptic and equinox J2000) at JD 2460310.5 TT.
class KeplerOrbit : public MinorPlanetStateProvider {
public:
    KeplerOrbit(double a, double e, double iDeg, double nodeDeg, double periDeg, double meanDeg)
        : a_(a), e_(e), i_(iDeg * Radian), node_(nodeDeg * Radian), peri_(periDeg * Radian),
          mean_(meanDeg * Radian)
    {
    }
    int Count() const override { return 1; }
    bool State(int, double jd, double out[8]) const override
    {
        const double n = Gauss / (a_ * std::sqrt(a_));
        const double M = mean_ + n * (jd - Epoch);
        double E = M;
        for (int k = 0; k < 60; ++k)
            E -= (E - e_ * std::sin(E) - M) / (1.0 - e_ * std::cos(E));
        const double b = a_ * std::sqrt(1.0 - e_ * e_);
        const double rate = n / (1.0 - e_ * std::cos(E));
        const double plane[4] = {a_ * (std::cos(E) - e_), b * std::sin(E), -a_ * std::sin(E) * rate,
                                 b * std::cos(E) * rate};
        const double cw = std::cos(peri_), sw = std::sin(peri_), cn = std::cos(node_), sn = std::sin(node_);
        const double ci = std::cos(i_), si = std::sin(i_);
        const double P[3] = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
        const double Q[3] = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
        double ecliptic[6];
        for (int k = 0; k < 3; ++k) {
            ecliptic[k] = plane[0] * P[k] + plane[1] * Q[k];
            ecliptic[3 + k] = plane[2] * P[k] + plane[3] * Q[k];
        }
        const double ce = std::cos(Obliquity), se = std::sin(Obliquity);
        for (int k = 0; k < 6; k += 3) {
            out[k] = ecliptic[k];
            out[k + 1] = ce * ecliptic[k + 1] - se * ecliptic[k + 2];
            out[k + 2] = se * ecliptic[k + 1] + ce * ecliptic[k + 2];
        }
        out[6] = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        out[7] = std::sqrt(out[3] * out[3] + out[4] * out[4] + out[5] * out[5]);
        return false;
    }
    MinorPlanetPhotometry Photometry(int) const override { return {12.0, 0.15}; }
    std::optional<double> OrbitalPeriodDays(int) const override
    {
        return 2.0 * M_PI * a_ * std::sqrt(a_) / Gauss;
    }
    bool IsSafeDate(double) const override { return true; }

private:
    static constexpr double Radian = M_PI / 180.0;
    static constexpr double Gauss = 0.01720209895;
    static constexpr double Epoch = 2460310.5;
    static constexpr double Obliquity = 84381.412 / 3600.0 * Radian;
    double a_, e_, i_, node_, peri_, mean_;
};

// Two orbits of the loaded set in 2024, against PyEphem 4.1.4 (the same
// elements as an EllipticalBody): a station of an inclined orbit in right
// ascension of date, 16 h from its station in longitude, at JD
// 2460355.905; the opposition of a near-Earth orbit, whose first Newton
// step exceeds two days, at JD 2460396.989.
TEST_F(OuterPhenomenaTest, LoadedOrbitsStationInRightAscensionAndNearEarthOpposition)
{
    {
        const KeplerOrbit inclined(3.2574, 0.0521, 32.98, 303.05, 55.50, 200.50);
        ScopedMinorPlanetStateProvider installed(inclined);
        PhenomenaBody = LoadedMinorPlanetId(0);
        const OuterEventList list = FindOuterPhenomena(2024, 1);
        EXPECT_NE(FindKind(list, 3, 2460355.905, 0.01), nullptr);
        EXPECT_NE(FindKind(list, 3, 2460459.913, 0.01), nullptr);
        EXPECT_NE(FindKind(list, 2, 2460425.573, 0.1), nullptr);
    }
    const KeplerOrbit nearEarth(1.1233, 0.4168, 11.68, 154.19, 197.63, 142.45);
    ScopedMinorPlanetStateProvider installed(nearEarth);
    PhenomenaBody = LoadedMinorPlanetId(0);
    const OuterEventList list = FindOuterPhenomena(2024, 1);
    EXPECT_NE(FindKind(list, 2, 2460396.989, 0.1), nullptr);
}

// The last year of the analytic theories' span, whose fits reach to its
// end and no further: Jupiter's conjunction, station and opposition of
// 8000 by PyEphem 4.1.4 (geocentric longitudes of date and right ascension
// as above; its UT dates brought to TT with its own dT, 122,210 s).
TEST_F(OuterPhenomenaTest, JupiterInTheLastYearOfTheSpan)
{
    PhenomenaBody = JupiterId;
    const OuterEventList list = FindOuterPhenomena(8000, 1);
    ASSERT_EQ(list.events.size(), 3u);
    EXPECT_NE(FindKind(list, 1, 4643132.984, 0.02), nullptr);
    EXPECT_NE(FindKind(list, 3, 4643276.205, 0.02), nullptr);
    EXPECT_NE(FindKind(list, 2, 4643335.974, 0.02), nullptr);
}

TEST_F(OuterPhenomenaTest, MagnitudeAtZeroPhaseIsTheLawsConstantPlusDistances)
{
    // The body 1.5 AU beyond the Earth, straight away from the Sun at 1 AU.
    const double body[8] = {1.5, 0, 0, 0, 0, 0, 1.5, 0};
    const double sun[8] = {-1.0, 0, 0, 0, 0, 0, 1.0, 0};
    PhenomenaBody = MarsId;
    EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), -1.52 + 5.0 * std::log10(2.5 * 1.5), 0.01);
    PhenomenaBody = CeresId;
    EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), 3.34 + 5.0 * std::log10(2.5 * 1.5), 1e-9);
}

TEST_F(OuterPhenomenaTest, MercurysMagnitudeFollowsMallamaAndHilton)
{
    // Mercury 1 AU from the Earth and from the Sun at phase angle a: the
    // law of Mallama and Hilton (2018) as skyfield 1.45's magnitudelib
    // computes it (_mercury_magnitude(1, 1, a)).
    PhenomenaBody = MercuryId;
    const double body[8] = {1.0, 0, 0, 0, 0, 0, 1.0, 0};
    for (const auto& [phase, magnitude] : {std::pair {30.0, 0.4848}, std::pair {100.0, 2.6176},
                                           std::pair {150.0, 5.9338}, std::pair {168.0, 8.3610}}) {
        const double a = phase * 3.14159265358979323846 / 180.0;
        const double sun[8] = {1.0 - std::cos(a), std::sin(a), 0, 0, 0, 0, 0, 0};
        EXPECT_NEAR(EventMagnitude(body, sun, 2451545.0), magnitude, 5e-4) << phase;
    }
}

TEST_F(OuterPhenomenaTest, TableHasOneRowPerYearWithEvents)
{
    PhenomenaBody = MarsId;
    PhenomenaTitle = "Geocentric Phenomena of Mars";
    testing_support::RecordingWorksheetWriter sheet;
    ASSERT_TRUE(WriteOuterPhenomena(sheet, 2020, 2));
    EXPECT_EQ(sheet.kind, KindTextReport);
    EXPECT_EQ(sheet.Text(0, 0), "<<>>Geocentric Phenomena of Mars");
    EXPECT_EQ(sheet.Text(3, 1), "Dist");
    EXPECT_EQ(sheet.Text(4, 1), "Mag.");
    EXPECT_EQ(sheet.Text(0, 2), "2020");
    EXPECT_EQ(sheet.Text(0, 3), "2021");
    EXPECT_EQ(sheet.columns, 13);  // three events in 2020
    EXPECT_EQ(sheet.Text(2, 2), "Stat.");
    EXPECT_EQ(sheet.Text(6, 2), "Oppos.");
    EXPECT_EQ(sheet.Text(2, 3), "Sup Cnj");  // 2021 October 8
    EXPECT_EQ(sheet.Text(5, 3), " ");
}

TEST_F(OuterPhenomenaTest, PlutoOnlyBetween1700And2100)
{
    PhenomenaBody = PlutoId;
    testing_support::RecordingWorksheetWriter sheet;
    EXPECT_FALSE(WriteOuterPhenomena(sheet, 2090, 10));
    EXPECT_FALSE(WriteOuterPhenomena(sheet, 1699, 1));
    EXPECT_EQ(sheet.rows, 0);
}

// Cancelled once the search has passed 400 days, the table keeps the years
// searched to their end, as a table of those years has them.
TEST_F(OuterPhenomenaTest, ACancelledTableKeepsTheYearsSearchedSoFar)
{
    PhenomenaBody = MarsId;
    PhenomenaTitle = "Geocentric Phenomena of Mars";
    testing_support::RecordingWorksheetWriter cancelled;
    cancelled.cancelAtProgress = 400;
    ASSERT_TRUE(WriteOuterPhenomena(cancelled, 2020, 6));
    const int kept = cancelled.rows - 2;
    ASSERT_GE(kept, 1);
    ASSERT_LT(kept, 6);
    testing_support::RecordingWorksheetWriter years;
    ASSERT_TRUE(WriteOuterPhenomena(years, 2020, kept));
    EXPECT_EQ(cancelled.rows, years.rows);
    EXPECT_EQ(cancelled.columns, years.columns);
    testing_support::ExpectSameRowTexts(cancelled, years, years.rows);
}

}  // namespace
