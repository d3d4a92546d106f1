// The maximum of a local solar eclipse lies at the observer's least
// distance from the shadow's axis, and the outer contacts on the edge of the
// penumbra, to a tenth of a second, wherever the place: far from the
// central line, where two steps from greatest eclipse leave the maximum
// minutes off, and at the edge of the penumbra, where the contacts of a
// grazing eclipse come close together.
//
// The instants are checked against searches of their own over the
// observer's state: a golden-section search for the least distance, and a
// bisection for the penumbra's edge between the maximum and a time outside.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/moon/syzygy_latitude.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace eclipse;

constexpr double OneSecond = 1.0 / 86400.0;

double JulianDayTT(int year, int month, int day, int hour, int minute, double second)
{
    return InstantToJD(InstantFromCalendar(year, month, day, hour, minute, second, TimeScaleTT));
}

double DistanceFromAxis(SolarEclipse& e, double t)
{
    const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
    return s ? std::hypot((*s)[0], (*s)[1]) : DBL_MAX;
}

double OutsideThePenumbra(SolarEclipse& e, double t)
{
    const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
    return s ? std::hypot((*s)[0], (*s)[1]) - (*s)[4] : DBL_MAX;
}

// The instant of least distance within an hour of t, by golden section.
double LeastDistanceNear(SolarEclipse& e, double t)
{
    double low = t - 1.0 / 24.0;
    double high = t + 1.0 / 24.0;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    while (high - low > 1e-3 * OneSecond) {
        const double x1 = high - ratio * (high - low);
        const double x2 = low + ratio * (high - low);
        if (DistanceFromAxis(e, x1) < DistanceFromAxis(e, x2))
            high = x2;
        else
            low = x1;
    }
    return (low + high) / 2.0;
}

// The instant the observer crosses the penumbra's edge between inside
// (at the maximum) and outside, by bisection; stepping out from the maximum
// by a minute until the observer is outside.
std::optional<double> PenumbraEdge(SolarEclipse& e, double maximum, double direction)
{
    double inside = maximum;
    double outside = maximum;
    for (int minutes = 1;; ++minutes) {
        if (minutes > 300)
            return std::nullopt;
        outside = maximum + direction * minutes / 1440.0;
        if (OutsideThePenumbra(e, outside) > 0.0)
            break;
        inside = outside;
    }
    while (std::fabs(outside - inside) > 1e-3 * OneSecond) {
        const double middle = (inside + outside) / 2.0;
        (OutsideThePenumbra(e, middle) > 0.0 ? outside : inside) = middle;
    }
    return (inside + outside) / 2.0;
}

struct Local {
    SolarEclipse eclipse;
    LocalEclipseCircumstances lc {};
    int type = -1;
};

void SeenFrom(Local& local, double latitudeDegrees, double longitudeDegrees)
{
    local.eclipse.observerLatitude = latitudeDegrees * RadiansPerDegree;
    local.eclipse.observerLongitude = longitudeDegrees * RadiansPerDegree;
    local.eclipse.observerAltitude = 0.0;
    LocalCircumstances(local.eclipse, local.lc, local.type);
}

void ComputeNear(Local& local, double jd)
{
    ComputeSolarEclipse(local.eclipse, MoonPhaseInstant(0, std::round((jd - 2451550.09766) / 29.530588861)));
}

class SettledTimes : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

// 1916 July 30 at 10 N, 130 E: a partial eclipse of magnitude 0.130 (an
// audit's figure), seen far from the annular path, where two steps from
// greatest eclipse left the maximum 151 s from the least distance.
TEST_F(SettledTimes, TheMaximumLiesAtTheLeastDistanceFarFromTheCentralLine)
{
    Local local;
    ComputeNear(local, JulianDayTT(1916, 7, 30, 2, 0, 0.0));
    SeenFrom(local, 10.0, 130.0);
    ASSERT_EQ(local.type, PartialEclipse);
    const double least = LeastDistanceNear(local.eclipse, local.lc[MaximumSlot]);
    EXPECT_NEAR(local.lc[MaximumSlot], least, 0.1 * OneSecond);
    const std::optional<LocalEclipseState> s = LocalStateAt(local.eclipse, least);
    ASSERT_TRUE(s);
    const double m = std::hypot((*s)[0], (*s)[1]);
    EXPECT_NEAR(local.lc[MagnitudeSlot], ((*s)[4] - m) / ((*s)[4] + (*s)[5]), 1e-7);
    EXPECT_NEAR(local.lc[MagnitudeSlot], 0.130, 0.001);
}

std::string Where(const Local& local, double latitude, double longitude)
{
    std::ostringstream s;
    s.precision(10);
    s << "eclipse of JD " << local.eclipse.tGreatest << " at " << latitude << ", " << longitude;
    return s.str();
}

// Every solar eclipse of 1964 on a grid of a degree and a half: the maximum
// of each partial eclipse lies at the least distance, and the outer
// contacts of the grazing ones (magnitude below 0.01) on the penumbra's
// edge, each to a tenth of a second.
TEST_F(SettledTimes, TheMaximumAndTheOuterContactsOfEveryPlaceIn1964)
{
    const double from = JulianDayTT(1964, 1, 1, 0, 0, 0.0);
    const double to = JulianDayTT(1965, 1, 1, 0, 0, 0.0);
    int eclipses = 0;
    int grazing = 0;
    for (int k = int(std::floor((from - 2451550.09766) / 29.530588861));; ++k) {
        const double newMoon = MoonPhaseInstant(0, k);
        if (newMoon >= to)
            break;
        if (newMoon < from || *SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(newMoon)) == '\0')
            continue;
        Local local;
        ComputeSolarEclipse(local.eclipse, newMoon);
        if (local.eclipse.type == NoEclipse)
            continue;
        ++eclipses;
        for (double latitude = -89.25; latitude < 90.0; latitude += 1.5) {
            for (double longitude = -180.0; longitude < 180.0; longitude += 1.5) {
                SeenFrom(local, latitude, longitude);
                if (local.type != PartialEclipse)
                    continue;
                const std::string where = Where(local, latitude, longitude);
                const LocalEclipseCircumstances& lc = local.lc;
                const double least = LeastDistanceNear(local.eclipse, lc[MaximumSlot]);
                EXPECT_NEAR(lc[MaximumSlot], least, 0.1 * OneSecond) << where << ": maximum";
                if (lc[MagnitudeSlot] >= 0.01)
                    continue;
                ++grazing;
                const std::optional<double> first = PenumbraEdge(local.eclipse, least, -1.0);
                const std::optional<double> fourth = PenumbraEdge(local.eclipse, least, 1.0);
                ASSERT_TRUE(first && fourth) << where;
                EXPECT_NEAR(lc[FirstContactSlot], *first, 0.1 * OneSecond) << where << ": first contact";
                EXPECT_NEAR(lc[FourthContactSlot], *fourth, 0.1 * OneSecond) << where << ": fourth contact";
            }
        }
    }
    // 1964 had four partial eclipses of the Sun.
    EXPECT_EQ(eclipses, 4);
    EXPECT_GT(grazing, 20);
}

} // namespace
