// Every new Moon of 1900 to 2100 that the Moon-phases list offers an
// eclipse button for (the Moon within 1.58 degrees of the ecliptic) is an
// eclipse exactly when NASA lists one that day.
#include "tests/ephemeris/eclipses/nasa_besselian_elements.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/moon/syzygy_latitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(SolarEclipseNewMoons, EclipseExactlyWhenNasaListsOne1900To2100)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    // Pointers into this vector are kept in listed, so it must outlive the loop below.
    const std::vector<nasa::Eclipse> all = nasa::LoadEclipses();
    ASSERT_FALSE(all.empty()) << "NASA's elements missing";
    std::vector<const nasa::Eclipse*> listed;
    // 2415020.5 and 2488069.5 are 0h on 1900 Jan 1 and 2100 Jan 1; the same bounds filter the new
    // Moons below, so both sides cover one span.
    for (const nasa::Eclipse& n : all)
        if (n.dayJD >= 2415020.5 && n.dayJD < 2488069.5)  // 1900 Jan 1 to 2100 Jan 1
            listed.push_back(&n);
    ASSERT_EQ(listed.size(), 452u);

    int buttons = 0, matched = 0;
    // Lunations -1236 (1900 Jan) to 1237 (2100 Jan).
    for (int k = -1237; k <= 1237; ++k) {
        const double newMoon = MoonPhaseInstant(0, k);
        if (newMoon < 2415020.5 || newMoon >= 2488069.5)
            continue;
        const nasa::Eclipse* nasaEclipse = nullptr;
        // A NASA eclipse matches when its rounded greatest eclipse lies within a day of the new
        // Moon; if several do, the last one wins.
        for (const nasa::Eclipse* n : listed)
            if (std::fabs(n->greatestRounded - newMoon) < 1.0)
                nasaEclipse = n;
        // An empty button text means the list offers no eclipse here, so NASA must list none; the
        // failure message reads Label only when the pointer is non-null.
        if (*SolarEclipseButtonText(MoonAbsoluteEclipticLatitude(newMoon)) == '\0') {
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
    // More buttons than eclipses shows that the threshold also admits new Moons with no eclipse,
    // so the NoEclipse branch was exercised.
    EXPECT_GT(buttons, 452);
}

} // namespace
