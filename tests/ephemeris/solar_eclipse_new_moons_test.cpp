// Every new Moon of 1900 to 2100 that the Moon-phases list offers an
// eclipse button for (the Moon within 1.58 degrees of the ecliptic) is an
// eclipse exactly when NASA lists one that day.
#include "tests/ephemeris/meeus_new_moon.h"
#include "tests/ephemeris/nasa_besselian_elements.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "core/bodies/body_id.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemeris/solar_eclipse_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The phases list's limit on the Moon's ecliptic latitude for a button.
constexpr double ButtonLatitudeLimit = 0.0275858984551326;

double MoonEclipticLatitude(double jdTT)
{
    double s[8];
    EXPECT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, jdTT), MoonId, EarthId, "0E00", s));
    return std::asin(s[2] / std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]));
}

TEST(SolarEclipseNewMoons, EclipseExactlyWhenNasaListsOne1900To2100)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    const std::vector<nasa::Eclipse> all = nasa::LoadEclipses();
    ASSERT_FALSE(all.empty()) << "NASA's elements missing";
    std::vector<const nasa::Eclipse*> listed;
    for (const nasa::Eclipse& n : all)
        if (n.dayJD >= 2415020.5 && n.dayJD < 2488069.5)  // 1900 Jan 1 to 2100 Jan 1
            listed.push_back(&n);
    ASSERT_EQ(listed.size(), 452u);

    int buttons = 0, matched = 0;
    // Lunations -1236 (1900 Jan) to 1237 (2100 Jan).
    for (int k = -1237; k <= 1237; ++k) {
        const double newMoon = meeus::NewMoon(k);
        if (newMoon < 2415020.5 || newMoon >= 2488069.5)
            continue;
        const nasa::Eclipse* nasaEclipse = nullptr;
        for (const nasa::Eclipse* n : listed)
            if (std::fabs(n->greatestRounded - newMoon) < 1.0)
                nasaEclipse = n;
        if (std::fabs(MoonEclipticLatitude(newMoon)) >= ButtonLatitudeLimit) {
            EXPECT_EQ(nasaEclipse, nullptr) << "no button for NASA's eclipse of " << nasaEclipse->Label();
            continue;
        }
        ++buttons;
        SolarEclipse e;
        ComputeSolarEclipse(e, newMoon);
        for (double v : e.circumstances.data)
            ASSERT_FALSE(std::isnan(v)) << "new Moon JD " << newMoon;
        ASSERT_FALSE(std::isnan(e.gamma) || std::isnan(e.magnitude)) << "new Moon JD " << newMoon;
        if (nasaEclipse) {
            ++matched;
            EXPECT_GE(e.type, PartialEclipse) << "NASA's eclipse of " << nasaEclipse->Label() << " missed, gamma "
                                              << e.gamma;
        } else {
            EXPECT_EQ(e.type, NoEclipse) << "an eclipse NASA does not list at new Moon JD " << newMoon << ", gamma "
                                         << e.gamma << ", magnitude " << e.magnitude;
        }
    }
    EXPECT_EQ(matched, 452);
    EXPECT_GT(buttons, 452);
}

} // namespace
