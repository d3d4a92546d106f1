// The H, G magnitude (Bowell et al. 1989, Asteroids II p. 524-556) against
// a published ephemeris: JPL Horizons' geocentric APmag of (1) Ceres, which
// Horizons computes with the same IAU H, G law, from its r, delta and
// phase angle S-T-O (the ephemerides stored as test data by astroquery,
// astroquery/jplhorizons/tests/data/ceres_ephemerides.txt and
// ceres_ephemerides_range.txt; APmag to 0.001 magnitude).
#include "ephemeris/physical/hg_magnitude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct HgCase {
    const char* what;
    double cosPhase, r, delta, H, G;
    double magnitude;
    double tolerance;
};

class HgMagnitudeCases : public ::testing::TestWithParam<HgCase> {};

TEST_P(HgMagnitudeCases, MatchesThePublishedMagnitude)
{
    const HgCase& c = GetParam();
    EXPECT_NEAR(HgMagnitude(c.cosPhase, c.r, c.delta, c.H, c.G), c.magnitude, c.tolerance) << c.what;
}

double CosDegrees(double degrees)
{
    return std::cos(degrees * 0.017453292519943295);
}

// Horizons rounds APmag to the thousandth.
constexpr double Rounding = 5.1e-4;

INSTANTIATE_TEST_SUITE_P(
    Values, HgMagnitudeCases,
    ::testing::Values(HgCase {"Ceres 2000 Jan 1 0h UT (H 3.53, G 0.12)", CosDegrees(22.5698), 2.551099027865,
                              2.26315121010004, 3.53, 0.12, 8.459, Rounding},
                      HgCase {"Ceres 2022 Jun 10 0h UT (H 3.33, G 0.12)", CosDegrees(8.3884), 2.603715306632,
                              3.51731638211972, 3.33, 0.12, 8.741, Rounding},
                      HgCase {"Ceres 2022 Jul 10 0h UT (H 3.33, G 0.12)", CosDegrees(2.9797), 2.587682204769,
                              3.59188943334117, 3.33, 0.12, 8.487, Rounding},
                      // At opposition only the distances count: Ceres at 2.767 AU and 1.767 AU.
                      HgCase {"Ceres at opposition", 1.0, 2.767, 1.767, 3.34, 0.12,
                              3.34 + 5.0 * std::log10(2.767 * 1.767), 1e-9},
                      HgCase {"unit distances", 1.0, 1.0, 1.0, 7.0, 0.15, 7.0, 1e-9},
                      // A dot product rounded past 1 is opposition, not a NaN.
                      HgCase {"cosine rounded above 1", 1.0 + 1e-15, 1.0, 1.0, 7.0, 0.15, 7.0, 1e-9}));

TEST(HgMagnitude, FadesAsThePhaseAngleGrows)
{
    double previous = HgMagnitude(1.0, 2.5, 1.6, 6.0, 0.15);
    for (int degrees = 5; degrees <= 170; degrees += 5) {
        const double m = HgMagnitude(std::cos(degrees * 0.017453292519943295), 2.5, 1.6, 6.0, 0.15);
        EXPECT_GT(m, previous) << degrees;
        previous = m;
    }
}

}  // namespace
