#include "minorplanets/integration/orbit_perturbers.h"

#include "core/time/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Start = 2459800.5;

double Distance(const double a[3], const double b[3])
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The body's barycentric position straight from the position engine.
void EnginePosition(BodyId body, double jd, double out[3])
{
    static constexpr char frame[4] = {'0', '0', '0', '0'};
    double state[8] = {};
    ASSERT_FALSE(PositionEngineBodyState(InstantFromJD(TimeScaleTT, jd), body, BarycentreId, frame, state));
    for (int i = 0; i < 3; ++i)
        out[i] = state[i];
}

TEST(AnalyticOrbitPerturbers, RunsHaveTheirPiecesAndCoefficients)
{
    AnalyticOrbitPerturbers perturbers;
    ASSERT_FALSE(perturbers.SetUpBlock(true, Start));
    for (int j = 0; j < AnalyticPerturberCount; ++j) {
        const ChebyshevPieceRun& run = perturbers.Run(j);
        ASSERT_EQ(static_cast<int>(run.pieces.size()), AnalyticPerturbers[j].pieces) << j;
        EXPECT_EQ(run.pieces.front().n, AnalyticPerturbers[j].coefficients) << j;
        EXPECT_EQ(run.pieces.front().body, AnalyticPerturbers[j].body);
        EXPECT_EQ(run.pieces.front().centre, BarycentreId);
        EXPECT_EQ(run.boundaries.front(), Start);
        EXPECT_EQ(run.boundaries.back(), Start + 100);
    }
}

// Over each block the runs follow the theories as closely as their pieces
// and coefficients allow: the largest misses found on these dates were
// 1.4e-7 AU for Mercury (4 pieces of 10 coefficients over its fast orbit)
// and 3e-9 AU for the others; a run built over the wrong days or with the
// wrong body misses by far more.
TEST(AnalyticOrbitPerturbers, PositionsFollowTheTheoriesInsideTheBlock)
{
    for (bool forward : {true, false}) {
        AnalyticOrbitPerturbers perturbers;
        ASSERT_FALSE(perturbers.SetUpBlock(forward, Start));
        const double from = forward ? Start : Start - 100;
        for (double offset : {0.0, 13.7, 25.0, 50.0, 77.3, 100.0}) {
            double positions[MaxOrbitPerturbers][3];
            ASSERT_FALSE(perturbers.PerturberPositions(from + offset, positions));
            for (int j = 0; j < AnalyticPerturberCount; ++j) {
                double exact[3] = {};
                EnginePosition(AnalyticPerturbers[j].body, from + offset, exact);
                const double bound = AnalyticPerturbers[j].body == MercuryId ? 3e-7 : 1e-8;
                EXPECT_LT(Distance(positions[j], exact), bound) << j << " at " << offset;
            }
        }
        double positions[MaxOrbitPerturbers][3];
        EXPECT_TRUE(perturbers.PerturberPositions(forward ? Start + 101 : Start - 101, positions));
    }
}

TEST(AnalyticOrbitPerturbers, TheSunsStateIsTheLibrarysAndMatchesItsRun)
{
    AnalyticOrbitPerturbers perturbers;
    ASSERT_FALSE(perturbers.SetUpBlock(true, Start));
    double sun[6];
    ASSERT_FALSE(perturbers.SunBarycentricState(Start + 40, sun));
    double positions[MaxOrbitPerturbers][3];
    ASSERT_FALSE(perturbers.PerturberPositions(Start + 40, positions));
    EXPECT_LT(Distance(sun, positions[0]), 1e-9);
    // The Sun moves about the barycentre at about 1e-5 AU/day or less.
    EXPECT_LT(std::hypot(sun[3], sun[4], sun[5]), 2e-5);
    EXPECT_GT(std::hypot(sun[0], sun[1], sun[2]), 1e-4);
}

TEST(PieceRunPosition, TakesTheFirstPieceWhoseUpperBoundIsNotBelow)
{
    AnalyticOrbitPerturbers perturbers;
    ASSERT_FALSE(perturbers.SetUpBlock(true, Start));
    const ChebyshevPieceRun& mercury = perturbers.Run(1);
    double atBoundary[3], fromFirst[3];
    ASSERT_FALSE(PieceRunPosition(mercury, Start + 25, atBoundary));
    ASSERT_TRUE(ChebyshevEvaluate(mercury.pieces[0], 0, fromFirst, false, Start + 25));
    EXPECT_EQ(atBoundary[0], fromFirst[0]);
    EXPECT_FALSE(PieceRunPosition(mercury, Start - 0.3, atBoundary));  // inside the half-day overlap
    EXPECT_TRUE(PieceRunPosition(mercury, Start - 1, atBoundary));
    EXPECT_TRUE(PieceRunPosition(mercury, Start + 100.6, atBoundary));
}

}  // namespace
