// The position engine over the real ephemeris library: apparent places
// against published values, and the station's state against the
// precession and nutation matrices.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include "core/time/julian_day.h"
#include "core/engine/observer_state.h"
#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/sidereal_time.h"
#include "core/math/vectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::EngineGlobalsGuard;
using testing_support::ScopedStation;
using testing_support::TimeGlobalsGuard;

constexpr double kPi = 3.141592653589793;

struct ApparentPlace {
    const char* label;
    BodyId body;
    double jdTT;
    double raHours, raMinutes, raSeconds;
    double decDegrees, decMinutes, decSeconds;  // the sign on the degrees
    double raToleranceSeconds;
    double decToleranceArcseconds;
};

// Meeus, Astronomical Algorithms (2nd ed.): the Sun on 1992-10-13 0h TD by
// the full VSOP87 (the values given beside example 25.b) and Venus on
// 1992-12-20 0h TD (example 33.a, computed there with an abridged series,
// hence the wider tolerance).
const ApparentPlace kPlaces[] = {
    {"Sun 1992-10-13", SunId, 2448908.5, 13, 13, 30.749, -7, 47, 1.74, 0.05, 0.5},
    {"Venus 1992-12-20", VenusId, 2448976.5, 21, 4, 41.454, -18, 53, 16.84, 0.1, 1.0},
};

TEST(PositionEngineReal, ApparentGeocentricPlacesAgreeWithMeeus)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    ScopedStation station;
    for (const ApparentPlace& p : kPlaces) {
        double out[8];
        ASSERT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, p.jdTT), p.body, EarthId, "00NA", out)) << p.label;
        double ra = std::atan2(out[1], out[0]);
        if (ra < 0)
            ra += 2 * kPi;
        const double dec = std::asin(out[2] / std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]));
        const double raSeconds = ra * 12.0 / kPi * 3600.0;
        const double expectedRa = (p.raHours * 60.0 + p.raMinutes) * 60.0 + p.raSeconds;
        const double decArcseconds = dec * 180.0 / kPi * 3600.0;
        const double sign = p.decDegrees < 0 ? -1.0 : 1.0;
        const double expectedDec = sign * ((std::fabs(p.decDegrees) * 60.0 + p.decMinutes) * 60.0 + p.decSeconds);
        EXPECT_NEAR(raSeconds, expectedRa, p.raToleranceSeconds) << p.label;
        EXPECT_NEAR(decArcseconds, expectedDec, p.decToleranceArcseconds) << p.label;
    }
}

// The station's state on the true equator of the date, carried to J2000 by
// the transposed nutation and precession matrices, is what the observer's
// six rotations give.
TEST(PositionEngineReal, ObserverStateIsTheStationRotatedByTheTransposedMatrices)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    ScopedStation station;
    const double latitude = 48.8 * kPi / 180.0;
    station.record.latitudeDegrees = 48.8;
    station.record.longitudeDegrees = 2.35;
    station.record.sinLatitude = std::sin(latitude);
    station.record.cosLatitude = std::cos(latitude);
    station.record.altitude = 35;

    for (std::uint8_t model : {1, 0}) {
        IersModelFlag = model;
        const Instant t = InstantFromJD(TimeScaleTT, 2460310.75);
        const double theta = LocalSiderealAngle(t);
        const double q = model ? 0.9933056020041342 : 0.993305615000412;
        const double au = AstronomicalUnitKm(), a = EarthRadiusKm(), h = 0.035;
        const double cf = 1.0 / std::sqrt(std::cos(latitude) * std::cos(latitude) + q * std::sin(latitude) * std::sin(latitude));
        const double u = (a * cf + h) * std::cos(latitude);
        const double trueOfDate[3] = {u / au * std::cos(theta), u / au * std::sin(theta),
                                      (a * q * cf + h) * std::sin(latitude) / au};

        double n[9], p[9], nt[9], pt[9], meanOfDate[3], expected[3];
        NutationMatrixByModel(t, n);
        EquatorPrecessionByModel(t, J2000Instant, p);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                nt[3 * i + j] = n[3 * j + i];
                pt[3 * i + j] = p[3 * j + i];
            }
        MatrixTimesVector3(nt, trueOfDate, meanOfDate);
        MatrixTimesVector3(pt, meanOfDate, expected);

        double observer[6];
        ObserverGeocentricState(observer, t);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(observer[k], expected[k], 1e-12) << "model " << int(model) << " axis " << k;
        // The station turns once a sidereal day: |v| = omega u.
        const double speed = std::sqrt(observer[3] * observer[3] + observer[4] * observer[4] + observer[5] * observer[5]);
        EXPECT_NEAR(speed, 7.2921151467e-5 * 86400.0 * u / au, 1e-10);  // the precession and nutation rates add ~1e-7 of it
    }
}

} // namespace
