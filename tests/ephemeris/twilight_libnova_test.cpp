// The dawns and dusks of the twilight report at Paris against libnova's
// solar rise and set over the horizons of -6, -12 and -18 degrees.
#include "ephemeris/rise_set.h"
#include "ephemeris/rise_set_sheet.h"

#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <libnova/solar.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
            // libnova's day: the UT day of local noon.
            const double noonUT = InstantToJD(ConvertToUT(midnights[static_cast<std::size_t>(d)])) + 0.5;
            for (int j = 0; j < 3; ++j) {
                ln_rst_time rst{};
                if (ln_get_solar_rst_horizon(noonUT, &observer, horizons[j], &rst) != 0) {
                    EXPECT_EQ(twilight[j], NoEvent) << month << " " << horizons[j];
                    EXPECT_EQ(twilight[9 - j], NoEvent) << month << " " << horizons[j];
                    continue;
                }
                const auto minutesUT = [](double jdTT) {
                    return InstantToJD(ConvertToUT(InstantFromJD(TimeScaleTT, jdTT))) * 1440.0;
                };
                ASSERT_NE(twilight[j], NoEvent) << month << " " << horizons[j];
                ASSERT_NE(twilight[9 - j], NoEvent) << month << " " << horizons[j];
                EXPECT_NEAR(minutesUT(twilight[j]), rst.rise * 1440.0, 2.0) << month << " dawn " << horizons[j];
                EXPECT_NEAR(minutesUT(twilight[9 - j]), rst.set * 1440.0, 2.0) << month << " dusk " << horizons[j];
                ++compared;
            }
        }
    }
    // In June and early July Paris has no astronomical night.
    EXPECT_GE(compared, 3 * 12 * 3 - 3 * 2);
}

}  // namespace
