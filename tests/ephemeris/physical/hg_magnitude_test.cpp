// The H, G magnitude against the system's definition (Bowell et al. 1989,
// Asteroids II p. 524-556): the phase functions are 1 at opposition and
// exp(-3.33), exp(-1.87) at a phase angle of 90 degrees, where tan(a/2) = 1.
#include "ephemeris/physical/hg_magnitude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct HgCase {
    const char* what;
    double cosPhase, r, delta, H, G;
    double magnitude;
};

class HgMagnitudeCases : public ::testing::TestWithParam<HgCase> {};

TEST_P(HgMagnitudeCases, MatchesTheDefinition)
{
    const HgCase& c = GetParam();
    EXPECT_NEAR(HgMagnitude(c.cosPhase, c.r, c.delta, c.H, c.G), c.magnitude, 1e-9) << c.what;
}

const double Phi1At90 = std::exp(-3.33);
const double Phi2At90 = std::exp(-1.87);

INSTANTIATE_TEST_SUITE_P(
    Values, HgMagnitudeCases,
    ::testing::Values(
        // At opposition only the distances count: Ceres at 2.767 AU and 1.767 AU.
        HgCase{"Ceres at opposition", 1.0, 2.767, 1.767, 3.34, 0.12, 3.34 + 5.0 * std::log10(2.767 * 1.767)},
        HgCase{"unit distances", 1.0, 1.0, 1.0, 7.0, 0.15, 7.0},
        HgCase{"G = 0 at 90 degrees", 0.0, 1.0, 1.0, 5.0, 0.0, 5.0 + 2.5 * 3.33 / std::log(10.0)},
        HgCase{"G = 1 at 90 degrees", 0.0, 1.0, 1.0, 5.0, 1.0, 5.0 + 2.5 * 1.87 / std::log(10.0)},
        HgCase{"Vesta at 90 degrees", 0.0, 2.0, 1.5, 3.20, 0.32,
               3.20 + 5.0 * std::log10(3.0) - 2.5 * std::log10(0.68 * Phi1At90 + 0.32 * Phi2At90)},
        // A dot product rounded past 1 is opposition, not a NaN.
        HgCase{"cosine rounded above 1", 1.0 + 1e-15, 1.0, 1.0, 7.0, 0.15, 7.0}));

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
