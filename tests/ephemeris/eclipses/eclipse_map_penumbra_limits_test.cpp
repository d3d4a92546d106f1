// The northern and southern limits of the penumbra on the eclipse world map
// (curves 3 and 4) and the curves of maximum eclipse at sunrise and sunset
// (curves 5 and 6), checked by the local circumstances of their points: a
// place on a limit sees the Moon graze the Sun at its maximum (magnitude 0),
// and the limits end on the horizon, where the curve of maximum at sunrise
// or sunset meets them. Each eclipse is computed with NASA's dT (2024 Apr 8:
// 69.2 s, 2017 Aug 21: 70.3 s, 2018 Feb 15: 70.5 s).
#include "ephemeris/eclipses/eclipse_map_curves.h"
#include "ephemeris/eclipses/eclipse_map_picture.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"
#include "ephemeris/moon/moon_phase_series.h"

#include "core/math/units.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

namespace {

constexpr double EarthRadiusKm = 6378.14;

double DistanceKm(const EclipseGeoPoint& a, const EclipseGeoPoint& b)
{
    const double c = std::sin(a.latitude) * std::sin(b.latitude) +
                     std::cos(a.latitude) * std::cos(b.latitude) * std::cos(b.longitude - a.longitude);
    return EarthRadiusKm * std::acos(std::clamp(c, -1.0, 1.0));
}

std::vector<EclipseGeoPoint> Curve(const SolarEclipse& e, int curve)
{
    const std::vector<double>& latitudes = MapCurveLatitudes(e, curve);
    const std::vector<double>& longitudes = MapCurveLongitudes(e, curve);
    std::vector<EclipseGeoPoint> points;
    for (std::size_t i = 0; i < latitudes.size(); ++i)
        points.push_back({longitudes[i], latitudes[i]});
    return points;
}

// The maximum of the eclipse at a place, by the shadow alone (the Sun may
// stand just below the horizon there): the magnitude, negative outside
// the penumbra, and the observer's height zeta above the fundamental plane
// (0 with the Sun on the horizon).
struct Maximum {
    double magnitude;
    double zeta;
};

std::optional<Maximum> MaximumAt(SolarEclipse& e, const EclipseGeoPoint& place)
{
    e.observerLongitude = place.longitude;
    e.observerLatitude = place.latitude;
    e.observerAltitude = 0.0;
    double t = e.tGreatest;
    for (int round = 0; round < 30; ++round) {
        const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
        if (!s)
            return std::nullopt;
        const double n2 = (*s)[2] * (*s)[2] + (*s)[3] * (*s)[3];
        t -= ((*s)[0] * (*s)[2] + (*s)[1] * (*s)[3]) / n2 / 24.0;
    }
    const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
    const std::optional<double> zeta = ObserverZetaAt(e, t);
    if (!s || !zeta)
        return std::nullopt;
    const double m = std::hypot((*s)[0], (*s)[1]);
    return Maximum{((*s)[4] - m) / ((*s)[4] + (*s)[5]), *zeta};
}

struct EclipseCase {
    const char* name;
    double lunation;  // after 2000 Jan 6
    double deltaT;
    int limits;  // how many limits of the penumbra cross the Earth
};

void PrintTo(const EclipseCase& c, std::ostream* os) { *os << c.name; }

class PenumbraLimits : public ::testing::TestWithParam<EclipseCase> {
protected:
    void SetUp() override
    {
        DeltaTMode = DeltaTUserDefined;
        UserDeltaTSeconds = GetParam().deltaT;
        ComputeSolarEclipse(eclipse, MoonPhaseInstant(0, GetParam().lunation));
        (void)BuildEclipseMapPicture(eclipse);
        for (int curve : {FirstPenumbraCurve, SecondPenumbraCurve})
            if (!MapCurveLatitudes(eclipse, curve).empty())
                limits.push_back(Curve(eclipse, curve));
        for (int curve : {FirstHorizonMaximumCurve, SecondHorizonMaximumCurve})
            if (!MapCurveLatitudes(eclipse, curve).empty())
                horizonCurves.push_back(Curve(eclipse, curve));
    }

    bool IsHorizonCurveEnd(const EclipseGeoPoint& p) const
    {
        for (const std::vector<EclipseGeoPoint>& curve : horizonCurves)
            for (const EclipseGeoPoint& end : {curve.front(), curve.back()})
                if (end.longitude == p.longitude && end.latitude == p.latitude)
                    return true;
        return false;
    }

    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    SolarEclipse eclipse;
    std::vector<std::vector<EclipseGeoPoint>> limits;
    std::vector<std::vector<EclipseGeoPoint>> horizonCurves;
};

TEST_P(PenumbraLimits, EveryPointOfALimitSeesTheMoonGrazeTheSun)
{
    ASSERT_EQ(static_cast<int>(limits.size()), GetParam().limits);
    for (const std::vector<EclipseGeoPoint>& limit : limits) {
        ASSERT_GT(limit.size(), 2u);
        // The end points are those of the curves of maximum at sunrise and
        // sunset, checked below.
        for (std::size_t i = 1; i + 1 < limit.size(); ++i) {
            const std::optional<Maximum> m = MaximumAt(eclipse, limit[i]);
            ASSERT_TRUE(m);
            EXPECT_NEAR(m->magnitude, 0.0, 0.002) << "point " << i << " of " << limit.size();
        }
    }
}

TEST_P(PenumbraLimits, ALimitRunsToTheHorizonAndEndsOnACurveOfMaximumAtSunriseOrSunset)
{
    ASSERT_EQ(static_cast<int>(limits.size()), GetParam().limits);
    for (const std::vector<EclipseGeoPoint>& limit : limits) {
        ASSERT_GT(limit.size(), 2u);
        for (const bool head : {true, false}) {
            const EclipseGeoPoint& end = head ? limit.front() : limit.back();
            const EclipseGeoPoint& onHorizon = head ? limit[1] : limit[limit.size() - 2];
            EXPECT_TRUE(IsHorizonCurveEnd(end)) << (head ? "first" : "last") << " point";
            // The limit's own last point sees its maximum with the Sun on
            // the horizon (zeta 0.002 is about 13 km of the Earth's surface).
            const std::optional<Maximum> m = MaximumAt(eclipse, onHorizon);
            ASSERT_TRUE(m);
            EXPECT_NEAR(m->zeta, 0.0, 0.002) << (head ? "first" : "last") << " point";
            EXPECT_LT(DistanceKm(end, onHorizon), 25.0) << (head ? "first" : "last") << " point";
        }
    }
}

TEST_P(PenumbraLimits, ALimitIsDrawnWithoutLongStrokes)
{
    // Five minutes of a limit far from the horizon run a few hundred km;
    // near it the limit runs fast and is drawn in shorter pieces.
    for (const std::vector<EclipseGeoPoint>& limit : limits)
        for (std::size_t i = 1; i < limit.size(); ++i)
            EXPECT_LT(DistanceKm(limit[i - 1], limit[i]), 300.0) << "piece " << i << " of " << limit.size();
}

TEST_P(PenumbraLimits, TheCurvesOfMaximumAtSunriseAndSunsetEndWhereTheEclipseIsNil)
{
    ASSERT_FALSE(horizonCurves.empty());
    for (const std::vector<EclipseGeoPoint>& curve : horizonCurves)
        for (const EclipseGeoPoint& end : {curve.front(), curve.back()}) {
            const std::optional<Maximum> m = MaximumAt(eclipse, end);
            ASSERT_TRUE(m);
            EXPECT_NEAR(m->magnitude, 0.0, 0.002);
            EXPECT_NEAR(m->zeta, 0.0, 0.002);
        }
}

INSTANTIATE_TEST_SUITE_P(Eclipses, PenumbraLimits,
                         ::testing::Values(EclipseCase{"Total2024Apr08", 300, 69.2, 2},
                                           EclipseCase{"Total2017Aug21", 218, 70.3, 2},
                                           EclipseCase{"Partial2018Feb15", 224, 70.5, 1}),
                         [](const ::testing::TestParamInfo<EclipseCase>& info) { return info.param.name; });

} // namespace
