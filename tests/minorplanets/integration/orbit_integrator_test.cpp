#include "minorplanets/integration/orbit_integrator.h"

#include "tests/minorplanets/ceres_horizons_fixture.h"
#include "ephemlib/ephemlib.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "tests/minorplanets/integration/orbit_test_sources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using orbit_tests::SunAlone;
using orbit_tests::SunGM;

// Ceres' Horizons state on the J2000 equator.
Matrix CeresStates()
{
    Matrix y;
    MatrixReshape(y, 1, 6);
    for (int i = 0; i < 6; ++i)
        y.data[i] = ceres_horizons::State[i];
    MinorPlanetEclipticToEquator(y.data.data());
    return y;
}

double PositionError(const Matrix& y, const double expected[6])
{
    return std::hypot(y.data[0] - expected[0], y.data[1] - expected[1], y.data[2] - expected[2]);
}

TEST(AdamsCoefficient, MatchesTheBackwardDifferenceAdamsBashforthSeries)
{
    const double expected[] = {1.0,          1.0 / 2,           5.0 / 12,           3.0 / 8,
                               251.0 / 720,  95.0 / 288,        19087.0 / 60480,    5257.0 / 17280,
                               1070017.0 / 3628800, 25713.0 / 89600};
    for (int j = 0; j < 10; ++j)
        EXPECT_NEAR(AdamsCoefficient(j), expected[j], 1e-15) << "gamma_" << j;
}

TEST(OrbitForces, SunAloneGivesTheKeplerAcceleration)
{
    SunAlone sun;
    Matrix y;
    MatrixReshape(y, 2, 6);
    y.data = {2.0, 0.0, 0.0, 0.1, 0.2, 0.3, 0.0, 0.0, -3.0, 0.0, 0.0, 0.0};
    Matrix f;
    ASSERT_FALSE(OrbitForces(sun, 0.0, y, f));
    EXPECT_EQ(f.data[0], 0.1);
    EXPECT_EQ(f.data[2], 0.3);
    EXPECT_NEAR(f.data[3], -SunGM / 4.0, 1e-20);
    EXPECT_NEAR(f.data[11], SunGM / 9.0, 1e-20);
}

// Global error of n Runge-Kutta steps over 400 days against the two-body
// solution, on an orbit of e = 0.6 where the error stands well above
// rounding.
double RungeKuttaError(int steps)
{
    SunAlone sun;
    Matrix y;
    MatrixReshape(y, 1, 6);
    const double q = 1.0;
    const double e = 0.6;
    y.data = {q, 0.0, 0.0, 0.0, std::sqrt(SunGM * (1 + e) / q), 0.0};
    double start[6];
    for (int i = 0; i < 6; ++i)
        start[i] = y.data[i];
    const OrbitDerivatives forces = [&](double t, const Matrix& s, Matrix& f) { return OrbitForces(sun, t, s, f); };
    const double span = 400.0;
    const double h = span / steps;
    for (int k = 0; k < steps; ++k)
        EXPECT_FALSE(RungeKuttaStep(y, forces, k * h, h));
    double exact[6];
    EXPECT_FALSE(UniVar(span, 0.0, SunGM, start, exact));
    return PositionError(y, exact);
}

TEST(RungeKuttaStep, HalvingTheStepDividesTheErrorByAbout256)
{
    const double coarse = RungeKuttaError(40);
    const double fine = RungeKuttaError(80);
    const double ratio = coarse / fine;
    EXPECT_GT(fine, 1e-12);  // still above rounding
    // A run gave 305 (2^8.25, not yet fully asymptotic); a seventh-order
    // method would give about 128, a ninth-order one 512.
    EXPECT_GT(ratio, 181.0) << coarse << " " << fine;  // 2^7.5
    EXPECT_LT(ratio, 362.0) << coarse << " " << fine;  // 2^8.5
}

TEST(RungeKuttaStep, AFailingEvaluationLeavesTheStatesUnchanged)
{
    Matrix y = CeresStates();
    const Matrix before = y;
    int calls = 0;
    const OrbitDerivatives failsLate = [&](double, const Matrix& s, Matrix& f) {
        f = s;
        return ++calls == 7;
    };
    EXPECT_TRUE(RungeKuttaStep(y, failsLate, 0.0, 1.0));
    EXPECT_EQ(y.data, before.data);
}

// Ceres alone with the Sun over 1000 days at a 1-day step against the
// two-body solution.
TEST(OrbitIntegrator, SunAloneFollowsTheTwoBodyOrbit)
{
    SunAlone sun;
    Matrix y = CeresStates();
    double start[6];
    for (int i = 0; i < 6; ++i)
        start[i] = y.data[i];
    OrbitIntegrator integrator([&](double t, const Matrix& s, Matrix& f) { return OrbitForces(sun, t, s, f); });
    const double t0 = ceres_horizons::EpochJD;
    ASSERT_FALSE(integrator.IntegratorStart(y, 1.0, t0));
    double t = t0;
    double worst = 0.0;
    for (int step = 1; step <= 1000; ++step) {
        ASSERT_FALSE(integrator.IntegratorStep(t, y));
        ASSERT_EQ(t, t0 + step);
        double exact[6];
        ASSERT_FALSE(UniVar(t, t0, SunGM, start, exact));
        worst = std::max(worst, PositionError(y, exact));
    }
    EXPECT_EQ(integrator.StepsTaken(), 1000);
    // A run gave 2e-14 AU; the bound leaves fifty times that for other
    // compilers' rounding, and a single wrong coefficient or a difference
    // table off by one order costs far more.
    EXPECT_LT(worst, 1e-12);
}

TEST(OrbitIntegrator, AFailingEvaluationKeepsTheDateAndTheStepCount)
{
    SunAlone sun;
    sun.failAbove = 100.0 + 15.5;
    Matrix y = CeresStates();
    OrbitIntegrator integrator([&](double t, const Matrix& s, Matrix& f) { return OrbitForces(sun, t, s, f); });
    ASSERT_FALSE(integrator.IntegratorStart(y, 1.0, 100.0));
    double t = 100.0;
    for (int step = 1; step <= 15; ++step)
        ASSERT_FALSE(integrator.IntegratorStep(t, y));
    EXPECT_TRUE(integrator.IntegratorStep(t, y));
    EXPECT_EQ(t, 115.0);
    EXPECT_EQ(integrator.StepsTaken(), 15);
}

TEST(OrbitIntegrator, StartFailsWhenTheFirstEvaluationFails)
{
    SunAlone sun;
    sun.failAbove = 0.0;
    OrbitIntegrator integrator([&](double t, const Matrix& s, Matrix& f) { return OrbitForces(sun, t, s, f); });
    EXPECT_TRUE(integrator.IntegratorStart(CeresStates(), 1.0, 10.0));
}

}  // namespace
