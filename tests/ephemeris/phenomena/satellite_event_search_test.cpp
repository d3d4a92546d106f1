// The satellite-event searches on a synthetic system: a planet at rest, a
// satellite on a circular orbit in its equator, the Sun and the Earth on
// one line with the planet, so that every contact has a date that follows
// from plane geometry and the light times.
#include "ephemeris/phenomena/satellite_event_search.h"
#include "ephemeris/phenomena/satellite_events.h"

#include "ephemeris/positions/theory_coverage.h"

#include "core/bodies/body_id.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/notify_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kJD0 = 2451545.0;
constexpr double kPi = 3.141592653589793;

// A planet at distance `planetDistance` from the Sun on +x, the Earth at
// 1 AU on the same side, a satellite of radius r going round counter-
// clockwise seen from +z, directly behind the planet at tBehind.
struct SyntheticSystem {
    double planetDistance = 5.0;
    double r = 0.003;
    double a = 0.0005;
    double period = 1.76986048833;
    double tBehind = kJD0 + 0.3;
    double lift = 0.0;       // z of the satellite before liftUntil
    double liftUntil = 0.0;  // TT JD

    double Angle(double t) const { return 2.0 * kPi * (t - tBehind) / period; }

    SatelliteEventModel Model() const
    {
        SatelliteEventModel model;
        const SyntheticSystem system = *this;
        model.bodyStates = [system](const Instant&, int body, int, const char*, double out[8]) {
            std::fill(out, out + 8, 0.0);
            out[0] = body == EarthId ? 1.0 : system.planetDistance;
            return false;
        };
        model.satelliteOffset = [system](double jd, BodyId, double out[3]) {
            const double angle = system.Angle(jd);
            out[0] = system.r * std::cos(angle);
            out[1] = system.r * std::sin(angle);
            out[2] = jd < system.liftUntil ? system.lift : 0.0;
            return false;
        };
        model.ownFigure = true;
        model.figure = PlanetFigure{a * a, 1.0};
        return model;
    }

    // The distance from the planet's centre to the line from a point at
    // distance d on -x through the satellite at angle theta, minus a.
    double Miss(double d, double theta) const
    {
        const double x = r * std::cos(theta);
        const double y = r * std::sin(theta);
        return d * std::fabs(y) / std::hypot(x + d, y) - a;
    }

    // The angle of contact near `guess` (within 0.05 rad) for the line from distance d.
    double ContactAngle(double d, double guess) const
    {
        double lo = guess - 0.05;
        double hi = guess + 0.05;
        // The contact in that span is where Miss changes sign; a grid brackets it.
        double best = lo;
        for (double x = lo; x < hi; x += 1e-3) {
            if ((Miss(d, x) > 0.0) != (Miss(d, x + 1e-3) > 0.0)) {
                best = x;
                break;
            }
        }
        lo = best;
        hi = best + 1e-3;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            ((Miss(d, lo) > 0.0) == (Miss(d, mid) > 0.0) ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

    // The date of the revolution `turn` at which the satellite is at theta.
    double DateAt(double theta, int turn) const { return tBehind + (theta / (2.0 * kPi) + turn) * period; }

    // Light time from the satellite at t to the Earth.
    double SatelliteLightTime(double t) const
    {
        const double theta = Angle(t);
        return std::hypot(planetDistance - 1.0 + r * std::cos(theta), r * std::sin(theta)) * LightDaysPerAU;
    }

    // The expected date of observation of each kind of contact in a revolution.
    double Expected(int kind, int turn) const
    {
        const double fromEarth = planetDistance - 1.0;
        const double fromSun = planetDistance;
        const double half = std::asin(a / r);
        switch (kind) {
        case OccultationDisappear:
        case OccultationReappear:
        case TransitIngress:
        case TransitEgress: {
            const double guess = kind == OccultationDisappear ? -half
                                 : kind == OccultationReappear ? half
                                 : kind == TransitIngress      ? kPi - half
                                                               : kPi + half;
            const double physical = DateAt(ContactAngle(fromEarth, guess), turn);
            // Seen at t when the satellite was there at t minus the light time of its position at t.
            double t = physical;
            for (int i = 0; i < 20; ++i)
                t = physical + SatelliteLightTime(t);
            return t;
        }
        case EclipseDisappear:
        case EclipseReappear: {
            const double physical = DateAt(ContactAngle(fromSun, kind == EclipseDisappear ? -half : half), turn);
            return physical + SatelliteLightTime(physical);
        }
        default: {
            const double theta = ContactAngle(fromSun, kind == ShadowIngress ? kPi - half : kPi + half);
            // The shadow reaches the planet r / c after the satellite was at theta.
            const double physical = DateAt(theta, turn) + r * LightDaysPerAU;
            return physical + fromEarth * LightDaysPerAU;
        }
        }
    }
};

std::map<int, int> KindCounts(const std::vector<SatelliteEvent>& events)
{
    std::map<int, int> counts;
    for (const SatelliteEvent& event : events)
        ++counts[event.kind];
    return counts;
}

// Checks every event against the expected date of its kind in its turn.
void ExpectContacts(const SyntheticSystem& system, const std::vector<SatelliteEvent>& events, double tolerance)
{
    for (const SatelliteEvent& event : events) {
        const bool front = event.kind >= TransitIngress && event.kind <= TransitEgress;
        const double centre = system.tBehind + (front ? 0.5 * system.period : 0.0);
        const int turn = static_cast<int>(std::lround((event.JD - centre) / system.period));
        EXPECT_NEAR(event.JD, system.Expected(event.kind, turn), tolerance)
            << SatelliteEventNames[static_cast<std::size_t>(event.kind)] << " of turn " << turn;
    }
}

TEST(SatelliteEventSearch, ContactsOnACircularOrbitAreTheGeometricOnes)
{
    const SyntheticSystem system;
    ASSERT_TRUE(FindSatelliteEvents(kJD0, kJD0 + 2.5, 0, nullptr, system.Model()));
    const std::vector<SatelliteEvent>& events = SatelliteEventList;
    // Two passages behind the planet and one in front of it.
    EXPECT_EQ(events.size(), 12u);
    const std::map<int, int> expectedCounts{{EclipseDisappear, 2}, {OccultationDisappear, 2}, {TransitIngress, 1},
                                            {ShadowIngress, 1},    {ShadowEgress, 1},         {TransitEgress, 1},
                                            {OccultationReappear, 2}, {EclipseReappear, 2}};
    EXPECT_EQ(KindCounts(events), expectedCounts);
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const SatelliteEvent& a, const SatelliteEvent& b) { return a.JD < b.JD; }));
    ExpectContacts(system, events, 2e-5);
}

// Mimas about Saturn: after an eclipse the search resumes 5/11 of a
// revolution after the eclipse's date seen from the Earth, which lies
// already inside the next shadow transit; the walk back still finds its
// ingress.
TEST(SatelliteEventSearch, MimasResumesInsideTheNextShadowTransitAndFindsItsIngress)
{
    SyntheticSystem mimas;
    mimas.planetDistance = 9.5;
    mimas.r = 0.00124;
    mimas.a = 0.000403;
    mimas.period = SatellitePeriods[4];
    mimas.tBehind = kJD0 + 0.2;
    const double eclipseStart = mimas.Expected(EclipseDisappear, 0);
    const double resume = eclipseStart + ResumeFraction * mimas.period;
    // The shadow search runs on physical dates: the shadow's, before its
    // light time to the Earth.
    const double lightTime = (mimas.planetDistance - 1.0) * LightDaysPerAU;
    ASSERT_GT(resume, mimas.Expected(ShadowIngress, 0) - lightTime);
    ASSERT_LT(resume, mimas.Expected(ShadowEgress, 0) - lightTime);

    SatelliteEventGeometry geometry;
    BuildSatelliteEventGeometry(geometry, 4, kJD0, kJD0 + 2.0, mimas.Model());
    const std::vector<SatelliteEvent> shadow = FindShadowEvents(geometry, 4, kJD0, kJD0 + 1.0);
    ASSERT_GE(shadow.size(), 4u);
    EXPECT_EQ(shadow[0].kind, EclipseDisappear);
    EXPECT_EQ(shadow[1].kind, EclipseReappear);
    EXPECT_EQ(shadow[2].kind, ShadowIngress);
    EXPECT_EQ(shadow[3].kind, ShadowEgress);
    ExpectContacts(mimas, shadow, 2e-5);

    // Occultations and transits of Mimas take the finer coarse step.
    EXPECT_EQ(LineOfSightSearchStep(4), 0.02);
    EXPECT_EQ(LineOfSightSearchStep(0), 0.04);
    EXPECT_EQ(LineOfSightSearchStep(5), 0.04);
    const std::vector<SatelliteEvent> sight = FindOccultationEvents(geometry, 4, kJD0, kJD0 + 1.0);
    ASSERT_GE(sight.size(), 4u);
    ExpectContacts(mimas, sight, 2e-5);
}

// A reappearance seen within the light time before the window's end: the
// Earth is needed a little after the window.
TEST(SatelliteEventSearch, AnEventInTheLastHourOfTheWindowIsFound)
{
    const SyntheticSystem system;
    const double reappear = system.Expected(OccultationReappear, 0);
    const double end = reappear + 0.02;
    ASSERT_TRUE(FindSatelliteEvents(kJD0, end, 0, nullptr, system.Model()));
    const auto found = std::find_if(SatelliteEventList.begin(), SatelliteEventList.end(),
                                    [](const SatelliteEvent& e) { return e.kind == OccultationReappear; });
    ASSERT_NE(found, SatelliteEventList.end());
    EXPECT_NEAR(found->JD, reappear, 2e-5);
}

// The ends of a window on the geometric system, 4 AU from the Earth (33
// minutes of light): a window starting 10 minutes before each
// reappearance or egress, which happened before the window starts, lists
// it at its date; one ending 10 minutes after each disappearance or
// ingress lists it though its pair ends after the window, and nothing seen
// after the end.
TEST(SatelliteEventSearch, EventsTenMinutesInsideEitherEndOfTheWindowAreFound)
{
    const SyntheticSystem system;
    constexpr double TenMinutes = 10.0 / 1440.0;
    for (int kind = EclipseDisappear; kind <= EclipseReappear; ++kind) {
        const double date = system.Expected(kind, 1);
        const bool second = kind >= ShadowEgress;
        const double JD0 = second ? date - TenMinutes : date + TenMinutes - 1.0;
        const double JD1 = JD0 + 1.0;
        SCOPED_TRACE(SatelliteEventNames[static_cast<std::size_t>(kind)]);
        EXPECT_TRUE(FindSatelliteEvents(JD0, JD1, 0, nullptr, system.Model()));
        const auto found = std::find_if(SatelliteEventList.begin(), SatelliteEventList.end(),
                                        [&](const SatelliteEvent& e) { return e.kind == kind; });
        if (found == SatelliteEventList.end()) {
            ADD_FAILURE() << "not found";
            continue;
        }
        EXPECT_NEAR(found->JD, date, 2e-5);
        for (const SatelliteEvent& e : SatelliteEventList)
            EXPECT_LE(e.JD, JD1);
    }
}

TEST(SatelliteEventSearch, AnEmptyWindowAsksOnceAndMovesOnUntilEventsAreFound)
{
    SyntheticSystem system;
    system.lift = 5.0 * system.a;  // passes above the planet until then
    system.liftUntil = kJD0 + 250.0;
    int asked = 0;
    ASSERT_TRUE(FindSatelliteEvents(kJD0, kJD0 + 100.0, 0, [&] { return ++asked, true; }, system.Model()));
    EXPECT_EQ(asked, 1);
    ASSERT_FALSE(SatelliteEventList.empty());
    EXPECT_GE(SatelliteEventList.front().JD, kJD0 + 250.0);
    EXPECT_LE(SatelliteEventList.back().JD, kJD0 + 300.0);
}

TEST(SatelliteEventSearch, DecliningTheQuestionFindsNothing)
{
    SyntheticSystem system;
    system.lift = 5.0 * system.a;
    system.liftUntil = kJD0 + 250.0;
    SatelliteEventList = {{1.0, 0}};
    int asked = 0;
    EXPECT_FALSE(FindSatelliteEvents(kJD0, kJD0 + 100.0, 0, [&] { return ++asked, false; }, system.Model()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SatelliteEventList.size(), 1u);  // the last search's list stays
}

TEST(SatelliteEventSearch, ASatelliteThatNeverPassesStopsAtTheLimitWithAMessage)
{
    SyntheticSystem system;
    system.lift = 5.0 * system.a;
    system.liftUntil = kJD0 + 1e6;
    testing_support::NotifyCapture notes;
    int asked = 0;
    EXPECT_FALSE(FindSatelliteEvents(kJD0, kJD0 + 200.0, 0, [&] { return ++asked, true; }, system.Model()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(notes.Messages(), std::vector<std::string>{NoSatelliteEventInLimitMessage});
}

// Near the end of the span the theory in use serves, the windows after a
// Yes stop where the next one would leave the span, with the span's
// message, rather than searching days the theory has no place for.
TEST(SatelliteEventSearch, TheWindowsAfterAYesStopAtTheEndOfTheSpan)
{
    SyntheticSystem system;
    system.lift = 5.0 * system.a;
    system.liftUntil = 1e9;
    const double last = TheorySpan().last;
    testing_support::NotifyCapture notes;
    int asked = 0;
    EXPECT_FALSE(FindSatelliteEvents(
        last - 350.0, last - 250.0, 0, [&] { return ++asked, true; }, system.Model()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(notes.Messages(), std::vector<std::string> {*TheorySpanRefusal(last - 50.0, last + 50.0)});
}

TEST(SatellitePieceRun, PiecesAndTheirCodes)
{
    SatellitePieceRun run;
    const char frame[4] = {'0', '0', '0', '0'};
    const BodyStateSource line = [](const Instant& t, int, int, const char*, double out[8]) {
        std::fill(out, out + 8, 0.0);
        out[0] = InstantToTTJD(t) - kJD0;
        return false;
    };
    SatellitePieceRunInit(run, frame, JupiterId, SunId, 10, 200.0, kJD0, kJD0 + 450.0, line);
    EXPECT_EQ(run.count, 3);
    EXPECT_DOUBLE_EQ(run.length, 150.0);
    double out[3];
    // The first and the last piece reach half a day beyond the run.
    EXPECT_EQ(SatellitePieceRunEvaluate(run, kJD0 - 0.5 - 1e-6, out), -1);
    ASSERT_EQ(SatellitePieceRunEvaluate(run, kJD0 - 0.5, out), 0);
    EXPECT_NEAR(out[0], -0.5, 1e-9);
    EXPECT_EQ(SatellitePieceRunEvaluate(run, kJD0 + 450.5 + 1e-6, out), 1);
    ASSERT_EQ(SatellitePieceRunEvaluate(run, kJD0 + 450.0, out), 0);  // the last piece
    EXPECT_NEAR(out[0], 450.0, 1e-9);
    ASSERT_EQ(SatellitePieceRunEvaluate(run, kJD0 + 450.5, out), 0);
    EXPECT_NEAR(out[0], 450.5, 1e-9);
    ASSERT_EQ(SatellitePieceRunEvaluate(run, kJD0 + 151.0, out), 0);
    EXPECT_NEAR(out[0], 151.0, 1e-9);
}

// A run that ends on the last day the theory in use serves is fitted up to
// that day and no further: no fit asks for a place past it.
TEST(SatellitePieceRun, StopsAtTheEndsOfTheServedSpan)
{
    const JdSpan served = TheorySpan();
    std::vector<double> asked;
    const BodyStateSource line = [&asked](const Instant& t, int, int, const char*, double out[8]) {
        std::fill(out, out + 8, 0.0);
        asked.push_back(InstantToTTJD(t));
        out[0] = InstantToTTJD(t) - kJD0;
        return false;
    };
    const char frame[4] = {'0', '0', '0', '0'};
    for (const auto& [t0, t1] :
         {std::pair {served.last - 10.0, served.last}, std::pair {served.first, served.first + 10.0}}) {
        SatellitePieceRun run;
        asked.clear();
        SatellitePieceRunInit(run, frame, JupiterId, SunId, 10, 30.0, t0, t1, line);
        ASSERT_FALSE(asked.empty());
        EXPECT_GE(*std::min_element(asked.begin(), asked.end()), served.first);
        EXPECT_LE(*std::max_element(asked.begin(), asked.end()), served.last);
        double out[3];
        EXPECT_EQ(SatellitePieceRunEvaluate(run, t0, out), 0);
        EXPECT_EQ(SatellitePieceRunEvaluate(run, t1, out), 0);
        EXPECT_NE(SatellitePieceRunEvaluate(run, t0 == served.first ? t0 - 1e-6 : t1 + 1e-6, out), 0);
    }
}

} // namespace
