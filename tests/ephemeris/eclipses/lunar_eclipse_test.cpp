// Lunar eclipses against NASA's Five Millennium Canon of Lunar Eclipses
// (F. Espenak and J. Meeus, NASA/TP-2009-214172, Danjon's enlargement of
// the shadow), as published on NASA's eclipse web site: type, umbral (and
// for the penumbral eclipse penumbral) magnitude at greatest eclipse, and
// the contacts in UT.
#include "ephemeris/eclipses/lunar_eclipse.h"

#include "ephemeris/eclipses/eclipse_delta_t.h"
#include "ephemeris/moon/moon_phase_series.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Minute = 1.0 / 1440.0;
// NASA's contacts are given to the second; ours agree within 8 s. The
// canon's UT comes from its predicted dT (62.92 + 0.32217 t + 0.005589 t^2
// s, t years from 2000: 1.4 s more than the observed dT used here in 2015,
// 4.0 s more in 2022), which puts every contact of ours late by that much;
// and the half-durations, from the Moon's motion at the middle, make the
// penumbral phase a few seconds longer or shorter. An astrometric Moon would
// put every contact 35 to 55 s late; Danjon's 1/85 applied to the whole
// shadow as well as to the Earth's radius, 50 s (umbra) to 2 min
// (penumbra) early at the start and as late at the end.
constexpr double ContactTolerance = 10.0 / 86400.0;

struct Clock {
    int h, m, s;
};

struct CanonEclipse {
    const char* name;
    int year, month, day;
    int type;
    double umbralMagnitude;
    double penumbralMagnitude;  // 0: not compared
    Clock greatest;
    Clock p1, u1, u2, u3, u4, p4;  // {-1} for a contact that does not occur
};

constexpr Clock None{-1, 0, 0};

const CanonEclipse Canon[] = {
    {"2015 Sep 28 (near RA 0h)", 2015, 9, 28, TotalLunarEclipse, 1.2764, 0.0, {2, 47, 8},
     {0, 11, 47}, {1, 7, 11}, {2, 11, 10}, {3, 23, 5}, {4, 27, 3}, {5, 22, 27}},
    {"2019 Jan 21", 2019, 1, 21, TotalLunarEclipse, 1.1953, 0.0, {5, 12, 16},
     {2, 36, 30}, {3, 33, 54}, {4, 41, 17}, {5, 43, 16}, {6, 50, 39}, {7, 48, 0}},
    {"2020 Jan 10", 2020, 1, 10, PenumbralLunarEclipse, -0.1162, 0.8957, {19, 9, 59},
     {17, 7, 45}, None, None, None, None, {21, 12, 19}},
    {"2021 Nov 19", 2021, 11, 19, PartialLunarEclipse, 0.9742, 0.0, {9, 2, 53},
     {6, 2, 9}, {7, 18, 41}, None, None, {10, 47, 4}, {12, 3, 38}},
    {"2022 Nov 8", 2022, 11, 8, TotalLunarEclipse, 1.3589, 0.0, {10, 59, 8},
     {8, 2, 17}, {9, 9, 12}, {10, 16, 39}, {11, 41, 37}, {12, 49, 3}, {13, 56, 8}},
};

double UtJd(const CanonEclipse& e, Clock c)
{
    return InstantToJD(InstantFromCalendar(e.year, e.month, e.day, c.h, c.m, c.s, TimeScaleUT));
}

// The full Moon nearest a JD.
double FullMoonNear(double jd)
{
    const double k = std::round((jd - 2451550.09765) / 29.530588853 - 0.5) + 0.5;
    return MoonPhaseInstant(2, k);
}

// The circumstances as the report takes them: the geometry at the first
// estimate of the middle and the middle itself.
struct Circumstances {
    LunarEclipseGeometry atFullMoon, atMiddle;
    double middle;  // JD TT
};

Circumstances CircumstancesNear(double jd, int correction)
{
    Circumstances c;
    const double full = FullMoonNear(jd);
    c.atFullMoon = LunarEclipseAt(full, correction);
    const double first = full + c.atFullMoon[4];
    c.atMiddle = LunarEclipseAt(first, correction);
    c.middle = first + c.atMiddle[4];
    return c;
}

class LunarEclipseTest : public ::testing::Test {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

TEST_F(LunarEclipseTest, CanonEclipsesUnderDanjon)
{
    for (const CanonEclipse& e : Canon) {
        SCOPED_TRACE(e.name);
        const Circumstances c = CircumstancesNear(UtJd(e, e.greatest), DanjonCorrection);
        ASSERT_EQ(c.atFullMoon[0], e.type);
        ASSERT_EQ(c.atMiddle[0], e.type);
        EXPECT_NEAR(c.atMiddle[6], e.umbralMagnitude, 0.005);
        if (e.penumbralMagnitude != 0.0) {
            EXPECT_NEAR(c.atMiddle[5], e.penumbralMagnitude, 0.005);
        }

        const double dt = EclipseDeltaTSeconds(c.middle) / 86400.0;
        const double middleUt = c.middle - dt;
        EXPECT_NEAR(middleUt, UtJd(e, e.greatest), ContactTolerance);
        // Durations: 2 minutes for the penumbral phase, 1 for the others.
        EXPECT_NEAR(2 * c.atMiddle[1], UtJd(e, e.p4) - UtJd(e, e.p1), 2 * Minute);
        EXPECT_NEAR(middleUt - c.atMiddle[1], UtJd(e, e.p1), ContactTolerance);
        EXPECT_NEAR(middleUt + c.atMiddle[1], UtJd(e, e.p4), ContactTolerance);
        if (e.u1.h >= 0) {
            EXPECT_NEAR(2 * c.atMiddle[2], UtJd(e, e.u4) - UtJd(e, e.u1), Minute);
            EXPECT_NEAR(middleUt - c.atMiddle[2], UtJd(e, e.u1), ContactTolerance);
            EXPECT_NEAR(middleUt + c.atMiddle[2], UtJd(e, e.u4), ContactTolerance);
        }
        if (e.u2.h >= 0) {
            EXPECT_NEAR(2 * c.atMiddle[3], UtJd(e, e.u3) - UtJd(e, e.u2), Minute);
            EXPECT_NEAR(middleUt - c.atMiddle[3], UtJd(e, e.u2), ContactTolerance);
            EXPECT_NEAR(middleUt + c.atMiddle[3], UtJd(e, e.u3), ContactTolerance);
        }
    }
}

TEST_F(LunarEclipseTest, ChauvenetsRuleEnlargesTheShadow)
{
    const CanonEclipse& partial = Canon[3];
    const Circumstances danjon = CircumstancesNear(UtJd(partial, partial.greatest), DanjonCorrection);
    const Circumstances chauvenet = CircumstancesNear(UtJd(partial, partial.greatest), ChauvenetCorrection);
    // About 7" more umbra on a Moon of 0.49 degrees: 0.004 in magnitude.
    EXPECT_GT(chauvenet.atMiddle[6], danjon.atMiddle[6] + 0.003);
    EXPECT_GT(chauvenet.atMiddle[5], danjon.atMiddle[5]);
    EXPECT_GT(chauvenet.atMiddle[2], danjon.atMiddle[2]);
}

TEST_F(LunarEclipseTest, ChauvenetTurnsTheGrazingEclipseOf1988IntoAPartialOne)
{
    // 1988 March 3: the Moon's limb passes a few arcseconds outside the
    // umbra under Danjon's rule (a penumbral eclipse in NASA's canon), and
    // just inside it under Chauvenet's larger shadow.
    const double full = MoonPhaseInstant(2, -146.5);
    const Circumstances danjon = CircumstancesNear(full, DanjonCorrection);
    const Circumstances chauvenet = CircumstancesNear(full, ChauvenetCorrection);
    EXPECT_EQ(danjon.atMiddle[0], PenumbralLunarEclipse);
    EXPECT_LT(danjon.atMiddle[6], 0.0);
    EXPECT_EQ(chauvenet.atMiddle[0], PartialLunarEclipse);
    EXPECT_GT(chauvenet.atMiddle[6], 0.0);
}

TEST_F(LunarEclipseTest, FullMoonsWithoutShadowContactAreNoEclipse)
{
    // The full Moons of 2021 October 20 and 2000 February 19 pass well north
    // or south of the shadow.
    for (double jd : {2459507.5, 2451593.5}) {
        const LunarEclipseGeometry g = LunarEclipseAt(FullMoonNear(jd), DanjonCorrection);
        for (double value : g)
            EXPECT_EQ(value, 0.0);
    }
    // Far from any full Moon the right ascensions differ too much.
    const LunarEclipseGeometry quarter = LunarEclipseAt(MoonPhaseInstant(1, 0.25), DanjonCorrection);
    EXPECT_EQ(quarter[0], NoLunarEclipse);
}

TEST_F(LunarEclipseTest, PositionAngleStaysInOneTurn)
{
    const CanonEclipse& e = Canon[0];
    const double full = FullMoonNear(UtJd(e, e.greatest));
    for (double t = full - 0.2; t < full + 0.2; t += 0.01) {
        const double p = MoonPositionAngle(t);
        EXPECT_GE(p, 0.0);
        EXPECT_LT(p, 360.0);
    }
    // 2015 Sep 28 passes south of the axis: the Moon's limb nearest the
    // shadow's centre faces north.
    const double atMiddle = MoonPositionAngle(CircumstancesNear(full, DanjonCorrection).middle);
    EXPECT_TRUE(atMiddle < 30.0 || atMiddle > 330.0) << atMiddle;
}

TEST_F(LunarEclipseTest, TypeNames)
{
    EXPECT_STREQ(LunarEclipseTypeName(PenumbralLunarEclipse), "Penumbral");
    EXPECT_STREQ(LunarEclipseTypeName(PartialLunarEclipse), "Partial");
    EXPECT_STREQ(LunarEclipseTypeName(TotalLunarEclipse), "Total");
}

} // namespace
