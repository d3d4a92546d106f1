#include "tests/ephemeris/eclipses/eclipse_2017_fixture.h"

#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

using namespace eclipse;

void PlaceObserver(SolarEclipse& e, double latitudeDegrees, double longitudeDegrees)
{
    e.observerLatitude = latitudeDegrees * RadiansPerDegree;
    e.observerLongitude = longitudeDegrees * RadiansPerDegree;
    e.observerAltitude = 0.0;
}

// The distance of the observer from the shadow's axis at a contact equals
// the radius of the shadow's edge that contact belongs to (to 60 m, the
// two iterations' reach).
void ExpectOnShadowEdge(SolarEclipse& e, double t, int radius, const char* what)
{
    const std::optional<LocalEclipseState> s = LocalStateAt(e, t);
    ASSERT_TRUE(s) << what;
    EXPECT_NEAR(std::hypot((*s)[0], (*s)[1]), std::fabs((*s)[radius]), 1e-5) << what;
}

TEST_F(Eclipse2017, TotalAtNasasPointOfGreatestEclipse)
{
    ASSERT_EQ(eclipse.type, TotalEclipse);
    // NASA: greatest eclipse at 37.0 N, 87.7 W, totality 2m40.2s, magnitude
    // 1.0306. Our lunar radius (0.2725076) is NASA's umbral one
    // (0.272281) plus 0.08%, which lengthens totality by a few seconds.
    PlaceObserver(eclipse, 37.0, -87.7);
    LocalEclipseCircumstances lc;
    int type = -1;
    LocalCircumstances(eclipse, lc, type);
    ASSERT_EQ(type, TotalEclipse);
    const double durationSeconds = lc[DurationSlot] * 60.0;
    EXPECT_NEAR(durationSeconds, 160.2, 10.0);
    EXPECT_GT(durationSeconds, 160.2);
    EXPECT_NEAR(lc[MagnitudeSlot], 1.0306, 0.002);
    EXPECT_NEAR(lc[MaximumSlot], eclipse.tGreatest, 1.0 / 1440);
    EXPECT_LT(lc[FirstContactSlot], lc[SecondContactSlot]);
    EXPECT_LT(lc[SecondContactSlot], lc[MaximumSlot]);
    EXPECT_LT(lc[MaximumSlot], lc[ThirdContactSlot]);
    EXPECT_LT(lc[ThirdContactSlot], lc[FourthContactSlot]);
    // About 1h20m of partial phase on either side.
    EXPECT_NEAR((lc[MaximumSlot] - lc[FirstContactSlot]) * 24, 1.45, 0.15);
    EXPECT_NEAR((lc[FourthContactSlot] - lc[MaximumSlot]) * 24, 1.45, 0.15);
    ExpectOnShadowEdge(eclipse, lc[FirstContactSlot], 4, "first contact");
    ExpectOnShadowEdge(eclipse, lc[SecondContactSlot], 5, "second contact");
    ExpectOnShadowEdge(eclipse, lc[ThirdContactSlot], 5, "third contact");
    ExpectOnShadowEdge(eclipse, lc[FourthContactSlot], 4, "fourth contact");
    for (int slot : {FirstContactSlot, SecondContactSlot, ThirdContactSlot, FourthContactSlot}) {
        for (int angle = 1; angle <= 2; ++angle) {
            EXPECT_GE(lc[slot + angle], 0.0);
            EXPECT_LT(lc[slot + angle], 360.0);
        }
    }
}

TEST_F(Eclipse2017, PartialOutsideThePathAndNoneFarAway)
{
    // New York City: partial, about 72% of the Sun covered (NASA: magnitude
    // 0.77 at 40.7 N, 74.0 W).
    PlaceObserver(eclipse, 40.71, -74.01);
    LocalEclipseCircumstances lc;
    int type = -1;
    LocalCircumstances(eclipse, lc, type);
    ASSERT_EQ(type, PartialEclipse);
    EXPECT_NEAR(lc[MagnitudeSlot], 0.77, 0.01);
    EXPECT_GT(lc[DurationSlot], 0.6);
    EXPECT_LT(lc[DurationSlot], 0.8);
    EXPECT_EQ(lc[SecondContactSlot], DBL_MAX);
    EXPECT_EQ(lc[ThirdContactSlot], DBL_MAX);
    ExpectOnShadowEdge(eclipse, lc[FirstContactSlot], 4, "first contact");
    ExpectOnShadowEdge(eclipse, lc[FourthContactSlot], 4, "fourth contact");

    // Sydney sees nothing.
    PlaceObserver(eclipse, -33.87, 151.21);
    LocalCircumstances(eclipse, lc, type);
    EXPECT_EQ(type, NoEclipse);
    EXPECT_EQ(lc[FirstContactSlot], DBL_MAX);
    EXPECT_EQ(lc[FourthContactSlot], DBL_MAX);
}

TEST_F(Eclipse2017, AcrossTheUmbralLimitTheEclipseIsTotalWithBothInnerContactsOrPartial)
{
    // Northward across the northern limit (near 37.574 N on the meridian
    // of greatest eclipse) in steps of about 2 m: grazing places never keep
    // a lone inner contact or an unbounded duration.
    int total = 0, partial = 0;
    for (int i = 0; i <= 400; ++i) {
        const double latitude = 37.570 + i * 0.00002;
        PlaceObserver(eclipse, latitude, -87.7);
        LocalEclipseCircumstances lc;
        int type = -1;
        LocalCircumstances(eclipse, lc, type);
        const bool second = lc[SecondContactSlot] != DBL_MAX;
        const bool third = lc[ThirdContactSlot] != DBL_MAX;
        EXPECT_EQ(second, third) << "latitude " << latitude;
        if (type == TotalEclipse) {
            ++total;
            EXPECT_TRUE(second && third);
            EXPECT_GE(lc[DurationSlot], 0.0);
            EXPECT_LT(lc[DurationSlot], 3.0);
        } else {
            ++partial;
            EXPECT_EQ(type, PartialEclipse);
            EXPECT_GT(lc[DurationSlot], 0.99);
            EXPECT_LE(lc[DurationSlot], 1.0);
        }
    }
    EXPECT_GT(total, 0);
    EXPECT_GT(partial, 0);
}

TEST_F(Eclipse2017, APlaceReachingOneInnerContactOnlySeesAPartialEclipse)
{
    // Across the northern limit in steps of 0.1 mm: in a band a few
    // centimetres wide the iteration from the maximum finds the second
    // contact but not the third.
    int lone = 0;
    for (int i = 0; i <= 2000; ++i) {
        const double latitude = 37.573852 + i * 1e-9;
        PlaceObserver(eclipse, latitude, -87.7);
        LocalEclipseCircumstances lc;
        int type = -1;
        LocalCircumstances(eclipse, lc, type);
        LocalEclipseCircumstances inner;
        inner.fill(DBL_MAX);
        ContactTime(SecondContact, eclipse, inner, lc[MaximumSlot]);
        ContactTime(ThirdContact, eclipse, inner, lc[MaximumSlot]);
        if ((inner[SecondContactSlot] == DBL_MAX) == (inner[ThirdContactSlot] == DBL_MAX))
            continue;
        ++lone;
        EXPECT_EQ(type, PartialEclipse) << "latitude " << latitude;
        EXPECT_EQ(lc[SecondContactSlot], DBL_MAX) << "latitude " << latitude;
        EXPECT_EQ(lc[ThirdContactSlot], DBL_MAX) << "latitude " << latitude;
        EXPECT_GT(lc[DurationSlot], 0.99) << "latitude " << latitude;
        EXPECT_LE(lc[DurationSlot], 1.0) << "latitude " << latitude;
    }
    EXPECT_GT(lone, 0) << "the band was not met";
}

// The area two overlapping circles share, as a fraction of the first's.
double OverlapFraction(double R, double r, double d)
{
    const double a = r * r * std::acos((d * d + r * r - R * R) / (2 * d * r)) +
                     R * R * std::acos((d * d + R * R - r * r) / (2 * d * R)) -
                     0.5 * std::sqrt((-d + r + R) * (d + r - R) * (d - r + R) * (d + r + R));
    return a / (Pi * R * R);
}

TEST(PartialObscuration, EqualsTheOverlapOfTheTwoDiscs)
{
    struct Case {
        double L1, L2, m;
    };
    // A Moon smaller than the Sun (L2 > 0) and larger (L2 < 0), from a
    // grazing contact to nearly central.
    const Case cases[] = {
        {0.55, 0.01, 0.02}, {0.55, 0.01, 0.1}, {0.55, 0.01, 0.3}, {0.55, 0.01, 0.549},
        {0.54, -0.008, 0.01}, {0.54, -0.008, 0.2}, {0.54, -0.008, 0.45}, {0.5467, 0.0052, 0.4},
    };
    for (const Case& c : cases) {
        const double R = (c.L1 + c.L2) / 2;
        const double r = (c.L1 - c.L2) / 2;
        EXPECT_NEAR(PartialObscuration(c.L1, c.L2, c.m), OverlapFraction(R, r, c.m), 1e-9)
            << "L1 " << c.L1 << " L2 " << c.L2 << " m " << c.m;
    }
}

} // namespace
