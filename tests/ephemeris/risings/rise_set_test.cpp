// Rising, setting, transits and twilight against USNO's tables, Meeus'
// worked example and properties an independent apparent place must show.
#include "ephemeris/risings/rise_set.h"
#include "ephemeris/risings/rise_set_sheet.h"

#include "core/engine/position_engine.h"
#include "core/engine/sidereal_time.h"
#include "core/math/units.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

int DaysInMonth(int year, int month)
{
    const std::int64_t next = month == 12 ? DayNumber(1, year + 1, 1) : DayNumber(month + 1, year, 1);
    return static_cast<int>(next - DayNumber(month, year, 1));
}

StationRecord StationAt(double latitude, double longitude, int offsetMinutes)
{
    StationRecord r;
    r.latitudeText = std::to_string(latitude);
    r.longitudeText = std::to_string(longitude);
    r.latitudeDegrees = latitude;
    r.longitudeDegrees = longitude;
    r.sinLatitude = std::sin(latitude * RadiansPerDegree);
    r.cosLatitude = std::cos(latitude * RadiansPerDegree);
    r.gmtOffset = offsetMinutes;
    return r;
}

// Paris Observatory, zone time with the European rules.
StationRecord ParisStation()
{
    StationRecord r = StationAt(48.0 + 50.0 / 60.0 + 11.0 / 3600.0, 2.0 + 20.0 / 60.0 + 14.0 / 3600.0, 60);
    r.altitude = 67;
    r.daylightSaving = 1;
    r.startRule = {3, 5, 1, 2, 0, 60};
    r.endRule = {10, 5, 1, 3, 0, 0};
    return r;
}

struct DayResult {
    std::array<double, DayResultCount> items{};
    std::array<double, TwilightResultCount> twilight{};
    int bits = 0;
    Instant midnight;
    Instant nextMidnight;
};

// Every zone day from the given date, computed as the sheet computes them.
std::vector<DayResult> ComputeDays(BodyId body, int year, int month, int day, int days)
{
    const std::vector<Instant> midnights =
        ZoneMidnights(InstantFromCalendar(year, month, day, 12, 0, 0.0, TimeScaleZT), days);
    std::vector<DayResult> results(static_cast<std::size_t>(days));
    RiseSetComputation computation;
    for (int first = 0; first < days; first += 10) {
        const int last = std::min(first + 10, days);
        EXPECT_FALSE(computation.FitPiece(body, InstantToTTJD(midnights[static_cast<std::size_t>(first)]),
                                          InstantToTTJD(midnights[static_cast<std::size_t>(last)])));
        for (int d = first; d < last; ++d) {
            DayResult& r = results[static_cast<std::size_t>(d)];
            r.midnight = midnights[static_cast<std::size_t>(d)];
            r.nextMidnight = midnights[static_cast<std::size_t>(d + 1)];
            computation.DayEvents(r.items.data(), InstantToTTJD(r.midnight), InstantToTTJD(r.nextMidnight));
            r.bits = computation.RisingSetting(r.items.data());
            if (body == SunId)
                computation.TwilightTimes(r.twilight.data());
        }
    }
    return results;
}

// Minutes of zone time since the day's zone midnight.
double ZoneMinutes(const DayResult& day, double jd)
{
    const Instant t = ConvertToZT(InstantFromJD(TimeScaleTT, jd));
    return static_cast<double>(t.value - day.midnight.value) / 60e6;
}

// The events of one kind (rising: slot 0, setting: slot 4), in minutes.
std::vector<double> Crossings(const DayResult& day, int slot, int bit)
{
    std::vector<double> minutes;
    if (day.items[static_cast<std::size_t>(slot)] != NoEvent)
        minutes.push_back(ZoneMinutes(day, day.items[static_cast<std::size_t>(slot)]));
    if ((day.bits & bit) != 0)
        minutes.push_back(ZoneMinutes(day, day.items[static_cast<std::size_t>(slot + 2)]));
    return minutes;
}

// Where scripts/install-deps puts Debian's python3-ephem; only its USNO
// data files are read.
std::string UsnoFile(const char* name)
{
    const std::string path = std::string("/usr/lib/python3/dist-packages/ephem/tests/usno/") + name;
    return std::ifstream(path) ? path : std::string();
}

// "hhmm" or "hh:mm" as minutes; nothing for blanks or stars.
std::optional<double> UsnoMinutes(const std::string& line, std::size_t at, std::size_t width)
{
    if (line.size() < at + width)
        return std::nullopt;
    std::string digits;
    for (char c : line.substr(at, width))
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.size() != 4)
        return std::nullopt;
    return std::stoi(digits.substr(0, 2)) * 60.0 + std::stoi(digits.substr(2, 2));
}

// One expected event against the computed ones of the day.
void ExpectEvent(const std::optional<double>& expected, const std::vector<double>& computed, double tolerance,
                 const std::string& where)
{
    if (!expected) {
        EXPECT_TRUE(computed.empty()) << where << ": none expected, computed " << computed.front();
        return;
    }
    double best = 1e9;
    for (double m : computed)
        best = std::min(best, std::fabs(m - *expected));
    EXPECT_LE(best, tolerance) << where << ": expected " << *expected << " min";
}

// The tables of USNO's "Rise and Set for the Sun/Moon" for a year: a day
// per line, twelve months of "hhmm hhmm" at 11-character steps.
void CompareYearTable(const char* file, BodyId body, int year, int* compared)
{
    const std::string path = UsnoFile(file);
    ASSERT_FALSE(path.empty()) << "python3-ephem's USNO data are missing: run scripts/install-deps";
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == ' ')
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 31u);
    for (int month = 1; month <= 12; ++month) {
        const int days = DaysInMonth(year, month);
        const std::vector<DayResult> computed = ComputeDays(body, year, month, 1, days);
        for (int d = 1; d <= days; ++d) {
            const std::string& line = lines[static_cast<std::size_t>(d - 1)];
            const std::size_t at = 4 + 11 * static_cast<std::size_t>(month - 1);
            const DayResult& day = computed[static_cast<std::size_t>(d - 1)];
            const std::string where = std::string(file) + " " + std::to_string(month) + "/" + std::to_string(d);
            ExpectEvent(UsnoMinutes(line, at, 4), Crossings(day, 0, TwoRisings), 1.0, where + " rise");
            ExpectEvent(UsnoMinutes(line, at + 5, 4), Crossings(day, 4, TwoSettings), 1.0, where + " set");
            ++*compared;
        }
    }
}

class RiseSetTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

// USNO, Rise and Set for the Sun for 2007, Atlanta (W084 25, N33 46),
// Eastern Standard Time all year.
TEST_F(RiseSetTest, SunAtAtlantaEveryDayOf2007)
{
    testing_support::ScopedStation station(StationAt(33.0 + 46.0 / 60.0, -(84.0 + 25.0 / 60.0), -300));
    int compared = 0;
    CompareYearTable("riset_sun.txt", SunId, 2007, &compared);
    EXPECT_EQ(compared, 365);
}

// USNO, Rise and Set for the Moon for 1984, Boston (W071 05, N42 19),
// Eastern Standard Time; the days without moonrise or moonset included.
TEST_F(RiseSetTest, MoonAtBostonEveryDayOf1984)
{
    testing_support::ScopedStation station(StationAt(42.0 + 19.0 / 60.0, -(71.0 + 5.0 / 60.0), -300));
    int compared = 0;
    CompareYearTable("riset_moon.txt", MoonId, 1984, &compared);
    EXPECT_EQ(compared, 366);
}

// USNO's Moon at Fairbanks (W147 45, N64 48 36, zone 8 h west), 2006 June
// 15 to July 5: rise, upper transit and set, with the days the Moon stays
// up. Around June 24-26 it grazes the horizon: two minutes there.
TEST_F(RiseSetTest, MoonAtFairbanksAroundTheSolstice)
{
    const std::string path = UsnoFile("risettran_moon.txt");
    ASSERT_FALSE(path.empty()) << "python3-ephem's USNO data are missing: run scripts/install-deps";
    testing_support::ScopedStation station(StationAt(64.81, -147.75, -480));
    const std::vector<DayResult> computed = ComputeDays(MoonId, 2006, 6, 15, 21);
    std::ifstream in(path);
    int day = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("2006 ", 0) != 0)
            continue;
        ASSERT_LT(day, 21);
        const DayResult& r = computed[static_cast<std::size_t>(day)];
        const std::string where = line.substr(0, 11);
        const double tolerance = day >= 8 && day <= 12 ? 2.0 : 1.0;
        ExpectEvent(UsnoMinutes(line, 25, 5), Crossings(r, 0, TwoRisings), tolerance, where + " rise");
        ExpectEvent(UsnoMinutes(line, 59, 5), Crossings(r, 4, TwoSettings), tolerance, where + " set");
        std::vector<double> transit;
        if (r.items[12] != NoEvent)
            transit.push_back(ZoneMinutes(r, r.items[12]));
        ExpectEvent(UsnoMinutes(line, 42, 5), transit, 1.0, where + " transit");
        ++day;
    }
    EXPECT_EQ(day, 21);
}

// Meeus, Astronomical Algorithms, example 15.a: Venus at Boston (42 20 N,
// 71 05 W) on 1988 March 20, in Universal Time: rising 12h25m, transit
// 19h41m, setting 2h55m (m1 = 0.51766, m0 = 0.81980, m2 = 0.12130).
TEST_F(RiseSetTest, VenusAtBostonMeeusExample15a)
{
    testing_support::ScopedStation station(StationAt(42.0 + 20.0 / 60.0, -(71.0 + 5.0 / 60.0), 0));
    const std::vector<DayResult> days = ComputeDays(VenusId, 1988, 3, 20, 1);
    const DayResult& r = days.front();
    ASSERT_NE(r.items[0], NoEvent);
    ASSERT_NE(r.items[4], NoEvent);
    ASSERT_NE(r.items[12], NoEvent);
    EXPECT_NEAR(ZoneMinutes(r, r.items[0]), 0.51766 * 1440.0, 1.0);
    EXPECT_NEAR(ZoneMinutes(r, r.items[12]), 0.81980 * 1440.0, 1.0);
    EXPECT_NEAR(ZoneMinutes(r, r.items[4]), 0.12130 * 1440.0, 1.0);
}

// The hour angle of an independent apparent topocentric place ("T0NA") at
// each computed upper transit is zero within a second of time.
TEST_F(RiseSetTest, AtEveryTransitTheApparentHourAngleIsZero)
{
    testing_support::ScopedStation station(ParisStation());
    for (int year : {1900, 2000, 2050}) {
        for (BodyId body : {SunId, MoonId, MarsId, JupiterId}) {
            const std::vector<DayResult> days = ComputeDays(body, year, 1, 1, 12);
            int transits = 0;
            for (const DayResult& r : days) {
                if (r.items[12] == NoEvent)
                    continue;
                const Instant t = InstantFromJD(TimeScaleTT, r.items[12]);
                double state[8];
                ASSERT_FALSE(ComputeBodyState(t, body, EarthId, "T0NA", state));
                double h = LocalSiderealAngle(t) - std::atan2(state[1], state[0]);
                h = std::remainder(h, TwoPi);
                EXPECT_LT(std::fabs(h) * HoursPerRadian * 3600.0, 1.0) << year << " body " << body;
                ++transits;
            }
            EXPECT_GE(transits, 11) << year << " body " << body;
        }
    }
}

// At each reported dawn and dusk the apparent altitude of the Sun is the
// twilight's depth.
TEST_F(RiseSetTest, TwilightTimesLieAtTheirDepths)
{
    testing_support::ScopedStation station(ParisStation());
    const double depths[TwilightResultCount] = {-18, -12, -6, 0, 0, 0, 0, -6, -12, -18};
    int checked = 0;
    for (int month : {1, 3, 6, 9}) {
        for (const DayResult& r : ComputeDays(SunId, 2024, month, 18, 6)) {
            for (int k : {0, 1, 2, 7, 8, 9}) {
                const double jd = r.twilight[static_cast<std::size_t>(k)];
                if (jd == NoEvent)
                    continue;
                const Instant t = InstantFromJD(TimeScaleTT, jd);
                double state[8];
                ASSERT_FALSE(ComputeBodyState(t, SunId, EarthId, "T0NA", state));
                const double delta = std::asin(state[2] / std::hypot(state[0], state[1], state[2]));
                const double h = LocalSiderealAngle(t) - std::atan2(state[1], state[0]);
                const double phi = station.record.latitudeDegrees * RadiansPerDegree;
                const double altitude =
                    std::asin(std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(h));
                EXPECT_NEAR(altitude * DegreesPerRadian, depths[k], 0.01) << "month " << month << " slot " << k;
                ++checked;
            }
        }
    }
    // In June at Paris the Sun stays above -18 degrees: no astronomical
    // twilight, the others all there.
    EXPECT_GE(checked, 6 * 6 * 3 + 6 * 4);
    for (const DayResult& r : ComputeDays(SunId, 2024, 6, 19, 4)) {
        EXPECT_EQ(r.twilight[0], NoEvent);
        EXPECT_EQ(r.twilight[9], NoEvent);
        EXPECT_NE(r.twilight[2], NoEvent);
        EXPECT_NE(r.twilight[7], NoEvent);
    }
}

// 70 degrees north: in June the Sun never sets, in December it never
// rises; its transits are there all the same.
TEST_F(RiseSetTest, PolarDayAndPolarNight)
{
    testing_support::ScopedStation station(StationAt(70.0, 25.0, 60));
    for (const DayResult& r : ComputeDays(SunId, 2024, 6, 18, 7)) {
        for (int slot : {0, 2, 4, 6})
            EXPECT_EQ(r.items[static_cast<std::size_t>(slot)], NoEvent);
        ASSERT_NE(r.items[12], NoEvent);
        ASSERT_NE(r.items[8], NoEvent);
        EXPECT_NEAR(r.items[13], 90.0 - 70.0 + 23.4, 0.2);
        EXPECT_NEAR(r.items[9], 23.4 - 20.0, 0.2);
    }
    for (const DayResult& r : ComputeDays(SunId, 2024, 12, 18, 7)) {
        for (int slot : {0, 2, 4, 6})
            EXPECT_EQ(r.items[static_cast<std::size_t>(slot)], NoEvent);
        ASSERT_NE(r.items[12], NoEvent);
        EXPECT_LT(r.items[13], 0.0);
        // At noon the Sun comes within 3.4 degrees of the horizon: the
        // civil twilight is there.
        EXPECT_NE(r.twilight[2], NoEvent);
        EXPECT_NE(r.twilight[7], NoEvent);
    }
}

// A declination beyond the latitude: no prime-vertical crossing; below it
// both, east in the morning, west in the afternoon.
TEST_F(RiseSetTest, PrimeVerticalOnlyForDeclinationsBelowTheLatitude)
{
    {
        testing_support::ScopedStation station(StationAt(20.0, 0.0, 0));
        for (const DayResult& r : ComputeDays(SunId, 2024, 6, 18, 5)) {
            EXPECT_EQ(r.items[10], NoEvent);
            EXPECT_EQ(r.items[14], NoEvent);
        }
    }
    testing_support::ScopedStation station(StationAt(48.0, 0.0, 0));
    for (const DayResult& r : ComputeDays(SunId, 2024, 6, 18, 5)) {
        ASSERT_NE(r.items[10], NoEvent);
        ASSERT_NE(r.items[14], NoEvent);
        EXPECT_LT(r.items[10], r.items[12]);
        EXPECT_GT(r.items[14], r.items[12]);
        // The altitude on the prime vertical: sin h = sin delta / sin phi.
        const double expected = std::asin(std::sin(23.4 * RadiansPerDegree) / std::sin(48.0 * RadiansPerDegree));
        EXPECT_NEAR(r.items[11], expected * DegreesPerRadian, 0.3);
        EXPECT_NEAR(r.items[15], expected * DegreesPerRadian, 0.3);
    }
}

// Paris across the last Sunday of March 2024 (the 31st): each day runs from
// its own zone midnight, so the day of the change is 23 hours long and every
// event lies in its own day's row; the Sun rises an hour later by the clock.
TEST_F(RiseSetTest, DaysFollowZoneMidnightsAcrossTheChangeToSummerTime)
{
    testing_support::ScopedStation station(ParisStation());
    for (BodyId body : {SunId, MoonId}) {
        const std::vector<DayResult> days = ComputeDays(body, 2024, 3, 28, 7);
        EXPECT_NEAR(InstantToTTJD(days[3].nextMidnight) - InstantToTTJD(days[3].midnight), 23.0 / 24.0, 1e-6);
        EXPECT_NEAR(InstantToTTJD(days[4].nextMidnight) - InstantToTTJD(days[4].midnight), 1.0, 1e-6);
        for (const DayResult& r : days)
            for (int slot = 0; slot < DayResultCount; slot += 2)
                if (r.items[static_cast<std::size_t>(slot)] != NoEvent) {
                    const double minutes = ZoneMinutes(r, r.items[static_cast<std::size_t>(slot)]);
                    EXPECT_GE(minutes, 0.0) << "body " << body << " slot " << slot;
                    EXPECT_LT(minutes, 24 * 60.0) << "body " << body << " slot " << slot;
                }
        if (body == SunId) {
            const double before = ZoneMinutes(days[2], days[2].items[0]);
            const double after = ZoneMinutes(days[3], days[3].items[0]);
            EXPECT_NEAR(after - before, 60.0 - 1.9, 0.5);
        }
    }
    // The waning Moon rises after midnight: on 2024 April 1 at about 02:30
    // summer time, in the row of April 1.
    const std::vector<DayResult> moon = ComputeDays(MoonId, 2024, 4, 1, 1);
    ASSERT_NE(moon[0].items[0], NoEvent);
    EXPECT_LT(ZoneMinutes(moon[0], moon[0].items[0]), 4 * 60.0);
}

// Near the pole a grazing Moon can rise and set again within one interval
// of the day's samples and events. Every crossing of the horizon that the
// engine shows at one-minute steps and that lies between two records of
// opposite sign is found, within the search's stop rule; the others fall
// between records of one sign and are not looked for.
TEST_F(RiseSetTest, GrazingMoonNearThePoleAgainstOneMinuteSteps)
{
    constexpr double StopRule = 6.9e-05; // day
    const auto limb = [](const double* v) { return v[7] + 0.0098902 + std::asin(1.1617812473e-05 / v[2]); };
    int bracketed = 0;
    for (double latitude : {81.0, 84.0}) {
        testing_support::ScopedStation station(StationAt(latitude, 90.0, 0));
        const int days = 366;
        const std::vector<Instant> midnights =
            ZoneMidnights(InstantFromCalendar(2024, 1, 1, 12, 0, 0.0, TimeScaleZT), days);
        RiseSetComputation c;
        for (int first = 0; first < days; first += 10) {
            const int last = std::min(first + 10, days);
            ASSERT_FALSE(c.FitPiece(MoonId, InstantToTTJD(midnights[static_cast<std::size_t>(first)]),
                                    InstantToTTJD(midnights[static_cast<std::size_t>(last)])));
            for (int d = first; d < last; ++d) {
                const double a = InstantToTTJD(midnights[static_cast<std::size_t>(d)]);
                const double b = InstantToTTJD(midnights[static_cast<std::size_t>(d + 1)]);
                double items[DayResultCount];
                c.DayEvents(items, a, b);
                const int bits = c.RisingSetting(items);
                std::vector<std::pair<double, bool>> found;
                for (int slot : {0, 4})
                    if (items[slot] != NoEvent)
                        found.push_back({items[slot], slot == 0});
                if ((bits & TwoRisings) != 0)
                    found.push_back({items[2], true});
                if ((bits & TwoSettings) != 0)
                    found.push_back({items[6], false});
                const std::array<DayRecord, 9> records = c.Records();
                const auto recordsBracket = [&](double t) {
                    for (int i = 0; i + 1 < 9 && records[static_cast<std::size_t>(i + 1)].jd != NoEvent;
                         ++i) {
                        const DayRecord& r0 = records[static_cast<std::size_t>(i)];
                        const DayRecord& r1 = records[static_cast<std::size_t>(i + 1)];
                        if (r0.jd <= t && t <= r1.jd)
                            return limb(r0.state) * limb(r1.state) <= 0.0;
                    }
                    return false;
                };
                const int minutes = static_cast<int>(std::round((b - a) * 1440.0));
                double v[TopocentricValueCount];
                ASSERT_FALSE(c.TopocentricStateAt(a, v));
                double t0 = a, f0 = limb(v);
                for (int i = 1; i <= minutes; ++i) {
                    const double t1 = i == minutes ? b : a + i / 1440.0;
                    ASSERT_FALSE(c.TopocentricStateAt(t1, v));
                    const double f1 = limb(v);
                    if (f0 * f1 < 0.0) {
                        const double crossing = t0 - (t1 - t0) * f0 / (f1 - f0);
                        if (recordsBracket(crossing)) {
                            ++bracketed;
                            double nearest = 1.0;
                            for (const auto& [t, rising] : found)
                                if (rising == (f0 < 0.0))
                                    nearest = std::min(nearest, std::fabs(t - crossing));
                            EXPECT_LT(nearest, StopRule) << latitude << " N, day " << d + 1;
                        }
                    }
                    t0 = t1;
                    f0 = f1;
                }
            }
        }
    }
    EXPECT_GT(bracketed, 200);
}

}  // namespace
