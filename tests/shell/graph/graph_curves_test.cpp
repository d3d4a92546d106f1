#include "shell/graph/graph_curves.h"
#include "shell/graph/graph_layout.h"
#include "shell/graph/graph_search.h"
#include "tests/shell/graph_test_curves.h"
#include "tests/support/notify_capture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

using graph_testing::FunctionPiece;
using graph_testing::Start;

TEST(GraphTicks, StepsAreOneToTenTimesAPowerOfTen)
{
    struct Case {
        double range, step;
    } cases[] = {
        {0.37, 0.04}, {10.0, 1.0}, {100.0, 10.0}, {365.25, 40.0}, {1.0, 0.1},
        {2.2, 0.2},   {0.0049, 0.0005}, {72.0, 7.0}, {96.0, 10.0}, {1e6, 1e5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TickStep(c.range), c.step, c.step * 1e-12) << "range " << c.range;
    EXPECT_EQ(TickStep(0.0), 0.0);
    EXPECT_EQ(TickStep(-3.0), 0.0);
    EXPECT_EQ(TickStep(INFINITY), 0.0);
}

TEST(GraphTicks, ValuesAreTheMultiplesInsideTheRange)
{
    const std::vector<double> values = TickValues(-0.25, 0.37, 0.1);
    const std::vector<double> expected = {-0.2, -0.1, 0.0, 0.1, 0.2, 0.3};
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12);
    EXPECT_TRUE(TickValues(0, 1, 0).empty());
}

TEST(GraphMapping, SinglePointAndFlatRangeGiveFiniteScales)
{
    const CurveMapping one = MapCurves(10000, 8000, 300, 400, 1, 5.0, 5.0);
    EXPECT_TRUE(std::isfinite(one.xScale) && std::isfinite(one.yScale));
    EXPECT_GT(one.yScale, 0.0);
    EXPECT_LT(one.yMin, 5.0);
    EXPECT_GT(one.yMax, 5.0);

    // 101 points over 10000 - 2 M widths; ymax drawn half an M below the top.
    const CurveMapping m = MapCurves(10600, 8400, 300, 400, 101, -1.0, 1.0);
    EXPECT_DOUBLE_EQ(m.xScale, 100.0);
    EXPECT_DOUBLE_EQ(m.yScale, 4000.0);
    EXPECT_DOUBLE_EQ(m.originX, -150.0);
    EXPECT_DOUBLE_EQ(m.originY, 4200.0);
}

TEST(GraphMapping, ClickGivesTheDateOfThePoint)
{
    GraphCurveState curves;
    curves.xStart = Start;
    curves.xEnd = Start + 10;
    curves.points = 101;
    curves.xScale = 100.0;  // point 50 at logical x 5000
    curves.yScale = 4000.0;
    double x, y;
    LogicalPointToCurve(curves, 4999.0, 2000.0, x, y);
    EXPECT_NEAR(x, Start + 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(y, 0.5);
}

TEST(GraphMapping, MapSpaceIsIsotropicAndCentred)
{
    double lx, ly;
    MapViewportToLogical(1160, 1160, 580, 580, lx, ly);
    EXPECT_DOUBLE_EQ(lx, 0.0);
    EXPECT_DOUBLE_EQ(ly, 0.0);
    MapViewportToLogical(1160, 1160, 1160, 290, lx, ly);  // scale 0.5 from the width
    EXPECT_DOUBLE_EQ(lx, 1160.0);
    EXPECT_DOUBLE_EQ(ly, 580.0);
}

class GraphCurvesTest : public ::testing::Test {
protected:
    void Sample(const ChebyshevPiece& piece, int curve, int points = 201)
    {
        SampleCurve(curves, points, 0, piece, curve, CurveBySeries, 0);
    }

    GraphCurveState curves;
};

TEST_F(GraphCurvesTest, ResamplingBlueKeepsRedAndWidensTheRangeOnlyWhileRedIsThere)
{
    const ChebyshevPiece big = FunctionPiece([](double d) { return 10 * std::sin(d); }, Start, Start + 10);
    const ChebyshevPiece small = FunctionPiece([](double d) { return std::cos(d); }, Start, Start + 10);
    Sample(big, BlueCurve);
    Sample(small, RedCurve);
    EXPECT_TRUE(curves.bluePresent && curves.redPresent);
    EXPECT_NEAR(curves.yMax, 10.0, 1e-3);
    Sample(small, BlueCurve);
    EXPECT_TRUE(curves.redPresent);
    EXPECT_EQ(curves.blue.size(), 201u);
    EXPECT_NEAR(curves.yMax, 10.0, 1e-3);  // red is there: the old range stays

    ClearCurves(curves, RedCurve);
    Sample(small, BlueCurve);
    EXPECT_NEAR(curves.yMax, 1.0, 1e-6);  // red absent: recomputed
    EXPECT_NEAR(curves.yMin, -1.0, 1e-3);
}

TEST_F(GraphCurvesTest, DifferenceNeedsBothCurves)
{
    const ChebyshevPiece a = FunctionPiece([](double d) { return d; }, Start, Start + 10);
    const ChebyshevPiece b = FunctionPiece([](double d) { return 2 * d; }, Start, Start + 10);
    Sample(a, BlueCurve, 11);
    EXPECT_FALSE(CombineCurves(curves, true));
    EXPECT_FALSE(curves.differenceMode);
    Sample(b, RedCurve, 11);
    ASSERT_TRUE(CombineCurves(curves, true));
    EXPECT_FALSE(curves.redPresent);
    EXPECT_NEAR(curves.blue[10], -10.0, 1e-9);
    EXPECT_NEAR(curves.yMin, -10.0, 1e-9);
    EXPECT_NEAR(curves.yMax, 0.0, 1e-9);
    double value;
    ASSERT_TRUE(CurveValueAt(curves, Start + 4, value));
    EXPECT_NEAR(value, -4.0, 1e-9);
}

TEST_F(GraphCurvesTest, TheRootOfSineIsPi)
{
    const ChebyshevPiece piece = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 10);
    Sample(piece, BlueCurve);
    curves.selectedCurve = BlueCurve;
    struct Case {
        double clicked, root;
    } cases[] = {{3.0, std::numbers::pi}, {3.3, std::numbers::pi}, {6.0, 2 * std::numbers::pi},
                 {9.5, 3 * std::numbers::pi}};
    for (const Case& c : cases) {
        curves.lastX = Start + c.clicked;
        ASSERT_TRUE(FindCurveRoot(curves)) << c.clicked;
        EXPECT_NEAR(curves.lastX - Start, c.root, 1e-6) << c.clicked;
        EXPECT_NEAR(curves.lastY, 0.0, 1e-9);
    }
}

TEST_F(GraphCurvesTest, TheRootOffsetIsSubtractedAndTheCurvesValueShown)
{
    const ChebyshevPiece piece = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 10);
    Sample(piece, BlueCurve);
    curves.rootOffset = 0.5;
    curves.lastX = Start + 0.6;
    ASSERT_TRUE(FindCurveRoot(curves));
    EXPECT_NEAR(curves.lastX - Start, std::numbers::pi / 6, 1e-6);
    EXPECT_NEAR(curves.lastY, 0.5, 1e-9);
}

TEST_F(GraphCurvesTest, AFlatOrOneSignedCurveHasNoRoot)
{
    const ChebyshevPiece flat = FunctionPiece([](double) { return 5.0; }, Start, Start + 10);
    Sample(flat, BlueCurve);
    curves.lastX = Start + 5;
    EXPECT_FALSE(FindCurveRoot(curves));
    EXPECT_EQ(curves.lastX, DBL_MAX);
    EXPECT_EQ(curves.lastY, DBL_MAX);

    const ChebyshevPiece positive =
        FunctionPiece([](double d) { return 2.0 + std::sin(d); }, Start, Start + 10);
    Sample(positive, BlueCurve);
    curves.lastX = Start + 5;
    EXPECT_FALSE(FindCurveRoot(curves));
    // A search after a failed one starts inside the range, not at DBL_MAX.
    EXPECT_FALSE(FindCurveRoot(curves));
    EXPECT_EQ(curves.lastX, DBL_MAX);
}

TEST_F(GraphCurvesTest, TheRedCurveIsSearchedOnlyWhileItIsDrawn)
{
    const ChebyshevPiece sine = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 10);
    const ChebyshevPiece parabola = FunctionPiece([](double d) { return (d - 5) * (d - 5); }, Start, Start + 10);
    Sample(sine, BlueCurve);
    Sample(parabola, RedCurve);
    ClearCurves(curves, RedCurve);  // its piece stays in the slot, but red is not drawn
    EXPECT_FALSE(CurveSearchable(curves, RedCurve));
    curves.selectedCurve = RedCurve;
    curves.lastX = Start + 4;
    EXPECT_FALSE(FindCurveExtremum(curves));
    EXPECT_EQ(curves.lastX, DBL_MAX);
    curves.lastX = Start + 3;
    EXPECT_FALSE(FindCurveRoot(curves));
    // The blue one still is.
    curves.selectedCurve = BlueCurve;
    curves.lastX = Start + 3;
    EXPECT_TRUE(FindCurveRoot(curves));

    // A difference is searched as the blue curve it became, whichever is
    // chosen.
    Sample(parabola, RedCurve);
    ASSERT_TRUE(CombineCurves(curves, true));
    EXPECT_TRUE(CurveSearchable(curves, RedCurve));
    curves.mapMode = true;
    EXPECT_FALSE(CurveSearchable(curves, BlueCurve));
}

TEST_F(GraphCurvesTest, TheExtremumOfAParabolaIsItsVertex)
{
    for (double vertex : {3.3, 5.0, 7.77}) {
        const ChebyshevPiece piece = FunctionPiece(
            [vertex](double d) { return 2.0 - 0.5 * (d - vertex) * (d - vertex); }, Start, Start + 10, 5);
        Sample(piece, BlueCurve);
        curves.lastX = Start + vertex - 0.2;
        ASSERT_TRUE(FindCurveExtremum(curves)) << vertex;
        EXPECT_NEAR(curves.lastX - Start, vertex, 1e-6);
        EXPECT_NEAR(curves.lastY, 2.0, 1e-9);
    }
}

TEST_F(GraphCurvesTest, TheExtremumOfSineIsFoundAFewDaysAway)
{
    const ChebyshevPiece piece = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 40);
    Sample(piece, RedCurve);
    curves.selectedCurve = RedCurve;
    curves.lastX = Start + 1.0;  // the maximum is at pi/2, beyond the first five points
    ASSERT_TRUE(FindCurveExtremum(curves));
    EXPECT_NEAR(curves.lastX - Start, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(curves.lastY, 1.0, 1e-8);
}

TEST_F(GraphCurvesTest, FlatAndStraightCurvesHaveNoExtremum)
{
    for (auto f : {+[](double) { return 5.0; }, +[](double d) { return 3.0 * d; }}) {
        const ChebyshevPiece piece = FunctionPiece(f, Start, Start + 10, 5);
        Sample(piece, BlueCurve);
        curves.lastX = Start + 5;
        EXPECT_FALSE(FindCurveExtremum(curves));
        EXPECT_EQ(curves.lastX, DBL_MAX);
    }
}

TEST_F(GraphCurvesTest, NothingIsSearchedWithASinglePoint)
{
    const ChebyshevPiece piece = FunctionPiece([](double d) { return d - 1; }, Start, Start + 2);
    Sample(piece, BlueCurve, 1);
    EXPECT_EQ(curves.blue.size(), 1u);
    curves.lastX = Start + 1;
    EXPECT_TRUE(FindCurveRoot(curves));  // one point still has its piece's range
    EXPECT_NEAR(curves.lastX - Start, 1.0, 1e-6);
}

TEST_F(GraphCurvesTest, SeparationNeedsPiecesOfOneFrame)
{
    testing_support::NotifyCapture notices;
    const auto zero = [](double) { return 0.0; };
    const ChebyshevPiece a = FunctionPiece(zero, Start, Start + 10, 5, zero, "0000");
    const ChebyshevPiece b = FunctionPiece(zero, Start, Start + 10, 5, zero, "1000");
    const ChebyshevPiece blue = FunctionPiece([](double d) { return d; }, Start, Start + 10, 5);
    Sample(blue, BlueCurve, 11);
    EXPECT_FALSE(SampleSeparation(curves, 11, a, b));
    ASSERT_EQ(notices.Messages().size(), 1u);
    EXPECT_EQ(notices.Messages()[0], SeparationFrameMessage);
    EXPECT_FALSE(curves.separationMode);
    EXPECT_EQ(curves.blue.size(), 11u);
    EXPECT_EQ(curves.source[BlueCurve].piece, &blue);
}

TEST_F(GraphCurvesTest, SeparationOfTwoDirectionsInDegrees)
{
    // One body on the ecliptic moving 1 degree a day, the other at rest at
    // longitude 5 degrees and latitude 0: they meet on day 5.
    constexpr double rad = std::numbers::pi / 180;
    const ChebyshevPiece moving = FunctionPiece([](double d) { return d * rad; }, Start, Start + 10, 5);
    const ChebyshevPiece still = FunctionPiece([](double) { return 5 * rad; }, Start, Start + 10, 5);
    ASSERT_TRUE(SampleSeparation(curves, 11, moving, still));
    EXPECT_NEAR(curves.blue[0], 5.0, 1e-9);
    EXPECT_NEAR(curves.blue[10], 5.0, 1e-9);
    EXPECT_NEAR(curves.blue[5], 0.0, 1e-6);
    EXPECT_NEAR(AngularSeparationDegrees(0, 0, std::numbers::pi, 0), 180.0, 1e-9);
    EXPECT_NEAR(AngularSeparationDegrees(0, 0, 0, std::numbers::pi / 2), 90.0, 1e-9);
}

TEST_F(GraphCurvesTest, ApproximationErrorIsWrittenToTheDebugFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane_graph_debug";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "debug.txt").string();
    const ChebyshevPiece piece = FunctionPiece([](double d) { return std::sin(d); }, Start, Start + 10, 6);
    SampleApproximationError(curves, 3, 0, piece, 0, path);
    EXPECT_TRUE(curves.differenceMode);
    EXPECT_TRUE(curves.bluePresent);
    EXPECT_FALSE(curves.redPresent);
    ASSERT_EQ(curves.blue.size(), 3u);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream expected;
    char line[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(line, sizeof line, "%.3f, %g\n", Start + 5.0 * i, curves.blue[i]);
        expected << line;
    }
    EXPECT_EQ(text.str(), expected.str());
    EXPECT_TRUE(text.str().rfind("2451545.000, ", 0) == 0);

    // A folder that does not exist: the curve is still sampled.
    SampleApproximationError(curves, 3, 0, piece, 0, (folder / "missing" / "debug.txt").string());
    EXPECT_EQ(curves.blue.size(), 3u);
    std::filesystem::remove_all(folder);
}

} // namespace
