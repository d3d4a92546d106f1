// The Moon's event series against the worked examples of Meeus,
// Astronomical Algorithms (2nd ed.), and USNO's phases of 1980.
#include "ephemeris/moon/moon_apsis_series.h"
#include "ephemeris/moon/moon_declination_series.h"
#include "ephemeris/moon/moon_node_series.h"
#include "ephemeris/moon/moon_phase_series.h"

#include "core/time/julian_day.h"
#include "core/time/calendar.h"
#include "ephemlib/ephemlib.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double SeriesTolerance = 1e-4;  // day

TEST(MoonSeries, MeeusWorkedExamples)
{
    // 49.a: new Moon of 1977 February, k = -283.
    EXPECT_NEAR(MoonPhaseInstant(0, -283), 2443192.65118, SeriesTolerance);
    // 49.b: first last quarter of 2044, k = 544.75.
    EXPECT_NEAR(MoonPhaseInstant(3, 544.75), 2467636.49186, SeriesTolerance);
    // 50.a: apogee of 1988 October, k = -148.5.
    EXPECT_NEAR(MoonApsisInstant(0, -148.5), 2447442.3543, SeriesTolerance);
    // 51.a: ascending node of 1987 May, k = -170.
    EXPECT_NEAR(MoonNodeInstant(-170), 2446938.76803, SeriesTolerance);
    // 52.a: greatest northern declination of 1988 December, k = -148.
    EXPECT_NEAR(MoonDeclinationExtreme(1, -148), 2447518.3346, SeriesTolerance);
}

TEST(MoonSeries, PhasesFollowEachOtherAndMeanPhaseLacksOnlyThePeriodicTerms)
{
    for (double k : {-1200.0, -1.0, 0.0, 250.0}) {
        const double n = MoonPhaseInstant(0, k);
        const double q1 = MoonPhaseInstant(1, k + 0.25);
        const double f = MoonPhaseInstant(2, k + 0.5);
        const double q3 = MoonPhaseInstant(3, k + 0.75);
        const double next = MoonPhaseInstant(0, k + 1);
        EXPECT_LT(n, q1);
        EXPECT_LT(q1, f);
        EXPECT_LT(f, q3);
        EXPECT_LT(q3, next);
        // The mean new Moon plus the planetary terms stays within the main
        // periodic terms (below 0.6 day) of the true one.
        EXPECT_NEAR(MoonPhaseInstant(4, k), n, 0.6);
        EXPECT_NEAR(MoonPhaseInstant(4, k), MeanNewMoon(k), 0.001);
    }
}

TEST(MoonSeries, EventsLieNearTheirMeanInstants)
{
    for (double k : {-300.0, 0.0, 300.0}) {
        EXPECT_NEAR(MoonApsisInstant(1, k), MeanMoonApsis(k), 1.5);
        EXPECT_NEAR(MoonApsisInstant(0, k + 0.5), MeanMoonApsis(k + 0.5), 0.6);
        EXPECT_NEAR(MoonNodeInstant(k), MeanMoonNode(k), 0.8);
        EXPECT_NEAR(MoonDeclinationExtreme(0, k), MeanSouthernDeclinationExtreme(k), 1.5);
    }
}

TEST(MoonSeries, FirstLunationOfTwoThousandIsTheNewMoonOfDecember1999)
{
    // 2000 January 1, 0h TT is JD 2451544.5; the mean new Moon of k = 0
    // (JDE 2451550.09765) is later, so the list starts with k = -1.
    EXPECT_EQ(FirstLunationIndex(2000, 2451544.5), -1);
    EXPECT_LT(MoonPhaseInstant(0, -1), 2451544.5);
    // 2000 January 6 is Brown's lunation 953.
    EXPECT_EQ(BrownLunationNumber(MoonPhaseInstant(0, 0)), 953);
}

TEST(MoonSeries, LastNewMoonIsNeverAfterTheInstant)
{
    // k = 0: true new Moon 2000 Jan 6 18:14 TT, after the mean one
    // (JDE 2451550.09765).
    const double trueNew = MoonPhaseInstant(0, 0);
    ASSERT_GT(trueNew, MeanNewMoon(0));
    const double between = (trueNew + MeanNewMoon(0)) / 2.0;
    EXPECT_DOUBLE_EQ(LastNewMoon(between), MoonPhaseInstant(0, -1));
    EXPECT_EQ(LastNewMoonIndex(between), -1);
    EXPECT_DOUBLE_EQ(LastNewMoon(trueNew + 1e-4), trueNew);

    // A true new Moon before its mean one counts from its own instant.
    for (int k = 1; k < 40; ++k) {
        const double n = MoonPhaseInstant(0, k);
        if (n < MeanNewMoon(k) - 0.05) {
            EXPECT_DOUBLE_EQ(LastNewMoon(n + 0.01), n) << k;
            EXPECT_DOUBLE_EQ(LastNewMoon(n - 0.01), MoonPhaseInstant(0, k - 1)) << k;
            break;
        }
    }
    for (double jd = 2440000.5; jd < 2470000.0; jd += 997.3) {
        const double n = LastNewMoon(jd);
        EXPECT_LE(n, jd);
        EXPECT_GT(n, jd - 29.9);
    }
}

// Where scripts/install-deps puts Debian's python3-ephem; only its data
// files are read.
std::string UsnoFile(const char* name)
{
    const std::string path = std::string("/usr/lib/python3/dist-packages/ephem/tests/usno/") + name;
    return std::ifstream(path) ? path : std::string();
}

int MonthNumber(const std::string& name)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (name.rfind(names[i], 0) == 0)
            return i + 1;
    return 0;
}

TEST(MoonSeries, EveryPhaseOf1980AgreesWithUsnoWithinAMinute)
{
    const std::string path = UsnoFile("moon_phases.txt");
    ASSERT_FALSE(path.empty()) << "python3-ephem's USNO data are missing: run scripts/install-deps";
    testing_support::TimeGlobalsGuard time;

    // A title line with the year, then rows of four 16-character cells
    // "Mon dd hh mm" (UT) under New Moon, First Quarter, Full Moon, Last
    // Quarter; the first row starts at a later column.
    std::ifstream in(path);
    std::string line;
    int year = 0;
    int compared = 0;
    while (std::getline(in, line)) {
        if (year == 0) {
            std::istringstream title(line);
            title >> year;
            continue;
        }
        for (int p = 0; p < 4; ++p) {
            if (line.size() < static_cast<std::size_t>(16 * p + 16))
                break;
            std::istringstream cell(line.substr(16 * p, 16));
            std::string month;
            int day = 0, hour = -1, minute = -1;
            if (!(cell >> month >> day >> hour >> minute) || MonthNumber(month) == 0)
                continue;
            const double ut = InstantToJD(InstantFromCalendar(year, MonthNumber(month), day, hour, minute, 0.0, TimeScaleUT));
            const double tt = ut + newDT(ut) / 86400.0;
            const double k = std::round((tt - 2451550.09765) / 29.530588853 - p * 0.25) + p * 0.25;
            EXPECT_NEAR(MoonPhaseInstant(p, k), tt, 1.0 / 1440.0) << "phase " << p << " on " << month << ' ' << day;
            ++compared;
        }
    }
    EXPECT_EQ(year, 1980);
    // From the full Moon of January 2 to the last quarter of December 29.
    EXPECT_EQ(compared, 50);
}

} // namespace
