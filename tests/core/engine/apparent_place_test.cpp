// Deflection of light and aberration against their closed forms.
#include "tests/support/engine_globals_guard.h"

#include "core/engine/apparent_place.h"
#include "core/engine/engine_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::EngineGlobalsGuard;

constexpr double kArcsecond = 1.0 / 206264.80624709636;

double AngleBetween(const double a[3], const double b[3])
{
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot);
}

// A star at the ecliptic pole seen from the Earth moving at k = 0.01720209895
// AU/day (the Gaussian constant) perpendicular to the line of sight is
// displaced by k times the light time for 1 AU: 20.4926". (The almanac's
// constant of aberration, 20.49552", carries in addition the factor
// 1 / sqrt(1 - e^2) of the Earth's orbit.)
TEST(Aberration, StarAtTheEclipticPoleIsShiftedByTheConstantOfAberration)
{
    const double earth[6] = {1, 0, 0, 0, 0.01720209895, 0};
    const double star[3] = {0, 0, 1e6};
    double p[3] = {star[0], star[1], star[2]};
    ApplyAberration(earth, p);
    EXPECT_NEAR(AngleBetween(p, star) / kArcsecond, 20.4926, 0.0005);
    EXPECT_GT(p[1], 0.0);  // toward the apex of the motion
    EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 1e6, 1e6 * 1e-8);
}

TEST(Aberration, NoShiftAlongTheVelocity)
{
    const double earth[6] = {1, 0, 0, 0, 0.0172, 0};
    double p[3] = {0, 3, 0};
    ApplyAberration(earth, p);
    EXPECT_NEAR(p[0], 0.0, 1e-15);
    EXPECT_NEAR(p[2], 0.0, 1e-15);
}

// At 90 degrees from the Sun seen from 1 AU the light of a distant body is
// bent by 2GM / (c^2 AU) = 1.974e-8 rad = 4.07 mas, away from the Sun.
TEST(LightDeflection, DistantBodyAtNinetyDegreesFromTheSun)
{
    EngineGlobalsGuard globals;
    const double earth[3] = {1, 0, 0};
    const double star[3] = {0, 1e7, 0};
    double p[3] = {star[0], star[1], star[2]};
    ApplyLightDeflection(earth, p);
    EXPECT_NEAR(AngleBetween(p, star) / kArcsecond * 1000.0, 4.07, 0.01);
    EXPECT_GT(p[0], 0.0);  // away from the Sun, which lies toward -x
    EXPECT_NEAR(std::fabs(LastElongation), M_PI / 2, 1e-12);
}

TEST(LightDeflection, ElongationIsSignedAndNothingMovesNearTheSun)
{
    EngineGlobalsGuard globals;
    const double earth[3] = {1, 0, 0};
    double east[3] = {-1, 1, 0};
    ApplyLightDeflection(earth, east);
    EXPECT_NEAR(LastElongation, -M_PI / 4, 1e-9);
    double west[3] = {-1, -1, 0};
    ApplyLightDeflection(earth, west);
    EXPECT_NEAR(LastElongation, M_PI / 4, 1e-9);

    double behindTheSun[3] = {-5, 0, 0};
    ApplyLightDeflection(earth, behindTheSun);
    EXPECT_EQ(behindTheSun[0], -5.0);
    EXPECT_EQ(behindTheSun[1], 0.0);
    EXPECT_NEAR(LastElongation, 0.0, 1e-12);
}

} // namespace
