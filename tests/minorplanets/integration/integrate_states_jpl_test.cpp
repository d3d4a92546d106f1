#include "minorplanets/integration/integrate_states.h"

#include "tests/ephemlib/jpl_fixture.h"
#include "tests/minorplanets/ceres_horizons_fixture.h"
#include "ephemlib/ephemlib.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <gtest/gtest.h>

#include <cmath>

#ifdef KELVANE_JPL_FIXTURES

namespace {

using minor_planet_tests::Record;
using minor_planet_tests::SetAtEpoch;

MinorPlanetSet CeresAt(double epoch)
{
    std::vector<double> state(ceres_horizons::State, ceres_horizons::State + 6);
    MinorPlanetEclipticToEquator(state.data());
    return SetAtEpoch(epoch, {Record(1, "Ceres", {state})});
}

// DE405 and the analytic theories with their own masses move Ceres alike:
// over 1000 days the runs part by 3.4e-8 AU at most (a run gave that; the
// bound is the one asked of the two force models); a perturber left out
// or misplaced costs far more.
TEST(IntegrateStatesJpl, AgreesWithTheAnalyticPerturbersOverAThousandDays)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    MinorPlanetSet jpl = CeresAt(ceres_horizons::EpochJD);
    MinorPlanetSet analytic = jpl;
    JplOrbitPerturbers file;
    AnalyticOrbitPerturbers theories;
    ASSERT_FALSE(IntegrateStates(jpl, IntegrateForward, 10, 2.0, file).failed);
    ASSERT_FALSE(IntegrateStates(analytic, IntegrateForward, 10, 2.0, theories).failed);
    ASSERT_EQ(jpl.records[0].states.rows, 51);
    double worst = 0.0;
    for (int r = 0; r < 51; ++r) {
        const double* a = &jpl.records[0].states.data[static_cast<std::size_t>(r) * 6];
        const double* b = &analytic.records[0].states.data[static_cast<std::size_t>(r) * 6];
        worst = std::max(worst, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
    }
    EXPECT_LT(worst, 1e-7);
}

// The test file ends at JD 2473488.5.
TEST(IntegrateStatesJpl, ARunPastTheFilesEndStopsOnTheLastStoredRow)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    const double epoch = 2473400.5;
    MinorPlanetSet set = CeresAt(epoch);
    JplOrbitPerturbers file;
    const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, 2, 1.0, file);
    EXPECT_TRUE(outcome.failed);
    EXPECT_NE(outcome.message.find("failed"), std::string::npos);
    EXPECT_EQ(set.start, epoch);
    EXPECT_EQ(set.end, epoch + 80);
    EXPECT_EQ(set.records[0].states.rows, 5);
}

}  // namespace

#endif
