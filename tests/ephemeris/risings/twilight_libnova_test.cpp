// The dawns and dusks of the twilight report at Paris against libnova's
// solar rise and set over the horizons of -6, -12 and -18 degrees. libnova's
// search works on its Sun of the J2000 equinox against the sidereal time of
// the date (a few minutes off in 2024), so each of its times is settled on
// its solar positions carried to the equinox of the date.
#include "ephemeris/risings/rise_set.h"
#include "ephemeris/risings/rise_set_sheet.h"

#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <libnova/solar.h>
#include <libnova/precession.h>
#include <libnova/transform.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double LibnovaAltitude(double jdUT, ln_lnlat_posn& observer)
{
    // libnova's Sun is on the mean equator and equinox of J2000: carried to
    // the date for the sidereal time of the date.
    ln_equ_posn j2000{};
    ln_equ_posn ofDate{};
    ln_hrz_posn horizontal{};
    ln_get_solar_equ_coords(jdUT, &j2000);
    ln_get_equ_prec(&j2000, jdUT, &ofDate);
    ln_get_hrz_from_equ(&ofDate, &observer, jdUT, &horizontal);
    return horizontal.alt;
}

// libnova's crossing of the horizon near jdUT, by the secant on its own
// altitudes.
double LibnovaCrossing(double jdUT, double horizon, ln_lnlat_posn& observer)
{
    double t0 = jdUT - 0.01;
    double t1 = jdUT + 0.01;
    double f0 = LibnovaAltitude(t0, observer) - horizon;
    double f1 = LibnovaAltitude(t1, observer) - horizon;
    for (int step = 0; step < 20 && std::fabs(t1 - t0) > 1e-7; ++step) {
        const double t = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t;
        f1 = LibnovaAltitude(t1, observer) - horizon;
    }
    return t1;
}

TEST(TwilightAgainstLibnova, ParisThroughTheYearWithinTwoMinutes)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    StationRecord paris;
    paris.latitudeDegrees = 48.0 + 50.0 / 60.0 + 11.0 / 3600.0;
    paris.longitudeDegrees = 2.0 + 20.0 / 60.0 + 14.0 / 3600.0;
    paris.sinLatitude = std::sin(paris.latitudeDegrees * RadiansPerDegree);
    paris.cosLatitude = std::cos(paris.latitudeDegrees * RadiansPerDegree);
    paris.altitude = 67;
    paris.gmtOffset = 60;
    testing_support::ScopedStation station(paris);
    ln_lnlat_posn observer{paris.longitudeDegrees, paris.latitudeDegrees};

    const double horizons[3] = {-18.0, -12.0, -6.0};
    int compared = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::vector<Instant> midnights =
            ZoneMidnights(InstantFromCalendar(2024, month, 10, 12, 0, 0.0, TimeScaleZT), 3);
        RiseSetComputation computation;
        ASSERT_FALSE(computation.FitPiece(SunId, InstantToTTJD(midnights.front()), InstantToTTJD(midnights.back())));
        for (int d = 0; d < 3; ++d) {
            double items[DayResultCount];
            computation.DayEvents(items, InstantToTTJD(midnights[static_cast<std::size_t>(d)]),
                                  InstantToTTJD(midnights[static_cast<std::size_t>(d + 1)]));
            double twilight[TwilightResultCount];
            computation.TwilightTimes(twilight);
            // libnova looks for the events after the moment it is given.
            const double midnightUT = InstantToJD(ConvertToUT(midnights[static_cast<std::size_t>(d)]));
            for (int j = 0; j < 3; ++j) {
                // Around June 10 the Sun's lowest point at Paris is at
                // -18.16 degrees: a graze, whose time no two models give
                // within minutes (0.01 degree moves it by ten); in July the
                // astronomical dusk falls after midnight, in the next day.
                if ((month == 6 || month == 7) && j == 0)
                    continue;
                ln_rst_time rst{};
                if (ln_get_solar_rst_horizon(midnightUT, &observer, horizons[j], &rst) != 0) {
                    EXPECT_EQ(twilight[j], NoEvent) << month << " " << horizons[j];
                    EXPECT_EQ(twilight[9 - j], NoEvent) << month << " " << horizons[j];
                    continue;
                }
                const auto minutesUT = [](double jdTT) {
                    return InstantToJD(ConvertToUT(InstantFromJD(TimeScaleTT, jdTT))) * 1440.0;
                };
                ASSERT_NE(twilight[j], NoEvent) << month << " " << horizons[j];
                ASSERT_NE(twilight[9 - j], NoEvent) << month << " " << horizons[j];
                EXPECT_NEAR(minutesUT(twilight[j]), LibnovaCrossing(rst.rise, horizons[j], observer) * 1440.0, 2.0) << month << " dawn " << horizons[j];
                EXPECT_NEAR(minutesUT(twilight[9 - j]), LibnovaCrossing(rst.set, horizons[j], observer) * 1440.0, 2.0)
                    << month << " dusk " << horizons[j];
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 3 * 12 * 3 - 2 * 3);
}

}  // namespace
