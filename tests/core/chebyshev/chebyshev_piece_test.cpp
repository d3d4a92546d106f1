#include "core/chebyshev/chebyshev_piece.h"
#include "core/time/julian_day.h"
#include "core/engine/position_engine.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/notify_capture.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/time_globals_guard.h"

#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

using testing_support::NotifyCapture;
using testing_support::RecordingEphemLib;

constexpr double kStart = 2451545.0;
constexpr double kSiderealMonth = 27.321661;

// A stand-in position engine over the library: the body's state minus the
// centre's, both from Planet at the TT date.
bool EngineOverPlanet(const Instant& t, int body, int centre, const char*, double out[8])
{
    std::vector<double> d = SplitJD(t);
    double b[6], c[6];
    if (Planet(d, body, b) || Planet(d, centre, c))
        return true;
    for (int k = 0; k < 6; ++k)
        out[k] = b[k] - c[k];
    out[6] = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    out[7] = std::sqrt(out[3] * out[3] + out[4] * out[4] + out[5] * out[5]);
    return false;
}

// The Moon on a circle about the Earth, once per sidereal month, slightly
// inclined; the Earth at rest.
bool CircularMoon(std::vector<double>& d, int body, double st[6])
{
    for (int k = 0; k < 6; ++k)
        st[k] = 0.0;
    if (body != 301)
        return false;
    const double angle = 2 * std::numbers::pi * (d[0] + d[1] - kStart) / kSiderealMonth + 1.0;
    const double rate = 2 * std::numbers::pi / kSiderealMonth;
    const double r = 0.00257;
    st[0] = r * std::cos(angle);
    st[1] = r * std::sin(angle);
    st[2] = 0.1 * r * std::sin(angle);
    st[3] = -r * rate * std::sin(angle);
    st[4] = r * rate * std::cos(angle);
    st[5] = 0.1 * r * rate * std::cos(angle);
    return false;
}

double ExactMoonLongitudeDegrees(double jd)
{
    const double angle = 2 * std::numbers::pi * (jd - kStart) / kSiderealMonth + 1.0;
    double degrees = std::fmod(angle * 180 / std::numbers::pi, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

class ChebyshevPieceTest : public ::testing::Test {
protected:
    void SetUp() override { fake.planet = &CircularMoon; }

    ChebyshevPiece MoonPiece(int n, int unit, double t0, double t1, bool errors = false)
    {
        ChebyshevPiece piece;
        piece.stateSource = &EngineOverPlanet;
        ChebyshevPieceSetup(piece, 301, "0000", 300, n, unit, errors, t0, t1);
        return piece;
    }

    RecordingEphemLib fake;
    NotifyCapture notices;
};

TEST_F(ChebyshevPieceTest, TheMoonsLongitudeIsUnwrappedAcrossTheFullCircleAndWrappedOnRequest)
{
    struct UnitCase {
        int unit;
        double period;
    };
    const double t1 = kStart + 60.0;  // passes 0 / 360 degrees twice
    for (const UnitCase c : {UnitCase{ChebyshevUnitRadians, 2 * std::numbers::pi}, UnitCase{ChebyshevUnitDegrees, 360.0},
                             UnitCase{ChebyshevUnitHours, 24.0}}) {
        SCOPED_TRACE(c.unit);
        fake.ClearCalls();
        const ChebyshevPiece piece = MoonPiece(48, c.unit, kStart, t1);
        ASSERT_EQ(piece.n, 48);

        // The nodes were asked in TT, from the latest to the earliest.
        const auto calls = fake.CallsTo("Planet");
        ASSERT_EQ(calls.size(), 96u);
        EXPECT_GT(calls.front().args[0] + calls.front().args[1], calls.back().args[0] + calls.back().args[1]);

        double first[3], last[3];
        ASSERT_TRUE(ChebyshevEvaluate(piece, 0, first, false, kStart));
        ASSERT_TRUE(ChebyshevEvaluate(piece, 0, last, false, t1));
        EXPECT_NEAR(last[0] - first[0], c.period * 60.0 / kSiderealMonth, 1e-6 * c.period);

        const double toUnit = c.period / 360.0;
        double previous = -1e9;
        for (double x = kStart; x <= t1; x += 0.25) {
            double unwrapped[3], wrapped[3];
            ASSERT_TRUE(ChebyshevEvaluate(piece, 0, unwrapped, false, x));
            ASSERT_TRUE(ChebyshevEvaluate(piece, 0, wrapped, true, x));
            EXPECT_GT(unwrapped[0], previous);  // continuous and increasing
            previous = unwrapped[0];
            EXPECT_GE(wrapped[0], 0.0);
            EXPECT_LT(wrapped[0], c.period);
            const double error = std::remainder(wrapped[0] - ExactMoonLongitudeDegrees(x) * toUnit, c.period);
            EXPECT_NEAR(error, 0.0, 1e-10 * c.period) << x;
        }
    }
    EXPECT_TRUE(notices.Messages().empty());
}

TEST_F(ChebyshevPieceTest, ARetrogradeAngleThroughZeroWrapsIntoTheCircle)
{
    ChebyshevPiece piece;
    // Longitude falling from +5 to -5 degrees over ten days.
    piece.stateSource = [](const Instant& t, int, int, const char*, double out[8]) {
        const double degrees = 5.0 - (InstantToJD(t) - kStart);
        out[0] = std::cos(degrees * std::numbers::pi / 180);
        out[1] = std::sin(degrees * std::numbers::pi / 180);
        out[2] = 0.0;
        return false;
    };
    ChebyshevPieceSetup(piece, 499, "0000", 300, 12, ChebyshevUnitDegrees, false, kStart, kStart + 10);
    double out[3];
    ASSERT_TRUE(ChebyshevEvaluate(piece, 0, out, true, kStart + 8));
    EXPECT_NEAR(out[0], 357.0, 1e-9);
    ASSERT_TRUE(ChebyshevEvaluate(piece, 0, out, true, kStart + 2));
    EXPECT_NEAR(out[0], 3.0, 1e-9);
}

TEST_F(ChebyshevPieceTest, TheEndsAreInsideAndJustOutsideLeavesTheOutputAlone)
{
    const ChebyshevPiece piece = MoonPiece(20, ChebyshevUnitCartesian, kStart, kStart + 5);
    double out[3] = {7, 7, 7};
    EXPECT_TRUE(ChebyshevEvaluate(piece, 0, out, false, kStart));
    EXPECT_TRUE(ChebyshevEvaluate(piece, 0, out, false, kStart + 5));
    out[0] = out[1] = out[2] = 7;
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, std::nextafter(kStart, 0.0)));
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, std::nextafter(kStart + 5, 1e9)));
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, std::nan("")));
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[2], 7);
    EXPECT_EQ(ChebyshevComponentDerivative(piece, 1, kStart + 6), DBL_MAX);
}

TEST_F(ChebyshevPieceTest, AnEmptyPieceEvaluatesToFalseWithDerivativeZero)
{
    ChebyshevPiece piece;
    ChebyshevPieceInit(piece);
    double out[6] = {};
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, 0.0));
    EXPECT_FALSE(ChebyshevDerivatives(piece, out, 0, false, 0.0));
    EXPECT_EQ(ChebyshevComponentDerivative(piece, 0, 0.0), 0.0);
    EXPECT_EQ(fake.Calls().size(), 0u);
}

TEST_F(ChebyshevPieceTest, ErrorRowsFollowTheTruncatedSeries)
{
    const int n = 8;
    const ChebyshevPiece piece = MoonPiece(n, ChebyshevUnitCartesian, kStart, kStart + 20, true);
    ASSERT_EQ(piece.errors.rows, n);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(piece.errors.data[0 * 3 + c], 0.0);
        EXPECT_EQ(piece.errors.data[(n - 1) * 3 + c], 0.0);
    }
    // Row m: squared residuals of the series to degree m at the nodes,
    // divided by n - m - 1 (row 6 by 1, row 1 by 6).
    for (int m : {1, 6}) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            const double node = (2 * kStart + 20) / 2 + 10 * std::cos((k + 0.5) * std::numbers::pi / n);
            double exact[3], truncated[3];
            ASSERT_FALSE(ChebyshevPieceExact(node, exact, piece));
            ASSERT_TRUE(ChebyshevEvaluate(piece, m + 1, truncated, false, node));
            sum += (truncated[0] - exact[0]) * (truncated[0] - exact[0]);
        }
        EXPECT_NEAR(piece.errors.data[m * 3], sum / (n - m - 1), 1e-20 + 1e-9 * sum) << m;
        EXPECT_GT(piece.errors.data[m * 3], 0.0);
    }
}

TEST_F(ChebyshevPieceTest, DerivativesArePerDayBuiltOnceAndResetByARefit)
{
    ChebyshevPiece piece = MoonPiece(24, ChebyshevUnitCartesian, kStart, kStart + 10);
    double out[6];
    ASSERT_TRUE(ChebyshevDerivatives(piece, out, 0, false, kStart + 3.3));
    EXPECT_TRUE(piece.derivativesReady);
    double exact[6];
    std::vector<double> d = SplitJD(InstantFromJD(TimeScaleTT, kStart + 3.3));
    CircularMoon(d, 301, exact);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(out[k], exact[k], 1e-12) << k;
    EXPECT_NEAR(ChebyshevComponentDerivative(piece, 1, kStart + 3.3), exact[4], 1e-12);

    // One term: a constant, whose derivative is 0.
    ASSERT_TRUE(ChebyshevDerivatives(piece, out, 1, false, kStart + 3.3));
    EXPECT_EQ(out[3], 0.0);

    ChebyshevFit(piece);
    EXPECT_FALSE(piece.derivativesReady);

    ChebyshevPiece single = MoonPiece(1, ChebyshevUnitCartesian, kStart, kStart + 10);
    ASSERT_TRUE(ChebyshevDerivatives(single, out, 0, false, kStart + 1));
    EXPECT_EQ(out[4], 0.0);
    EXPECT_EQ(ChebyshevComponentDerivative(single, 0, kStart + 1), 0.0);
}

TEST_F(ChebyshevPieceTest, AVoidRequestIsReportedOnceAndLeavesThePieceUnusable)
{
    ChebyshevPiece piece;
    piece.stateSource = [](const Instant& t, int, int, const char*, double out[8]) {
        out[0] = 1.0;
        return InstantToJD(t) > kStart + 5;  // void in the second half
    };
    ChebyshevPieceSetup(piece, 900, "0000", 0, 10, ChebyshevUnitCartesian, false, kStart, kStart + 10);
    ASSERT_EQ(notices.Messages().size(), 1u);
    EXPECT_EQ(notices.Messages()[0], "Function returned error in nCheby");
    EXPECT_EQ(piece.n, 0);
    double out[3];
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, kStart + 1));
}

TEST_F(ChebyshevPieceTest, OrbitalElementFramesOnlyScaleOrTakeTheSine)
{
    ChebyshevPiece piece;
    piece.stateSource = [](const Instant&, int, int, const char*, double out[8]) {
        out[0] = 0.5;  // a mean longitude in radians
        out[1] = 1.5;
        out[2] = 0.1;
        return false;
    };
    ChebyshevPieceSetup(piece, 400, "OE00", 0, 0, ChebyshevUnitDegrees, false, kStart, kStart + 1);
    double out[3];
    ASSERT_FALSE(ChebyshevPieceExact(kStart, out, piece));
    EXPECT_DOUBLE_EQ(out[0], 0.5 * 57.29577951308232);
    EXPECT_DOUBLE_EQ(out[1], 1.5);
    piece.unit = ChebyshevUnitHours;
    (void)ChebyshevPieceExact(kStart, out, piece);
    EXPECT_DOUBLE_EQ(out[0], 0.5 * 3.819718634205488);
    piece.unit = ChebyshevUnitSineOfLongitude;
    (void)ChebyshevPieceExact(kStart, out, piece);
    EXPECT_DOUBLE_EQ(out[0], std::sin(0.5));
    piece.frame[0] = '0';
    (void)ChebyshevPieceExact(kStart, out, piece);
    EXPECT_NEAR(out[0], std::sin(std::atan2(1.5, 0.5)), 1e-15);
}

TEST_F(ChebyshevPieceTest, APieceRunCutsTheIntervalIntoOverlappingParts)
{
    ChebyshevPieceRun run;
    const double t0 = kStart, t1 = kStart + 100.0 / 3.0;
    BuildPieceRun(301, 300, "0000", 4, 18, t0, t1, run, &EngineOverPlanet);
    ASSERT_EQ(run.boundaries.size(), 5u);
    ASSERT_EQ(run.pieces.size(), 4u);
    const double q = (t1 - t0) / 4;
    EXPECT_EQ(run.boundaries[0], t0);
    for (int i = 1; i < 4; ++i)
        EXPECT_DOUBLE_EQ(run.boundaries[i], t0 + i * q);
    EXPECT_EQ(run.boundaries[4], t1);
    for (int j = 0; j < 4; ++j) {
        const ChebyshevPiece& piece = run.pieces[j];
        EXPECT_EQ(piece.n, 18);
        EXPECT_EQ(piece.unit, ChebyshevUnitCartesian);
        EXPECT_FALSE(piece.errorFlag);
        EXPECT_DOUBLE_EQ(piece.t0, run.boundaries[j] - 0.5);
        EXPECT_DOUBLE_EQ(piece.t1, run.boundaries[j + 1] + 0.5);
        if (j > 0) {
            EXPECT_NEAR(run.pieces[j - 1].t1 - piece.t0, 1.0, 1e-9);
        }
        double out[3], exact[6];
        const double x = run.boundaries[j] + 0.3 * q;
        ASSERT_TRUE(ChebyshevEvaluate(piece, 0, out, false, x));
        std::vector<double> d = SplitJD(InstantFromJD(TimeScaleTT, x));
        CircularMoon(d, 301, exact);
        EXPECT_NEAR(out[0], exact[0], 1e-12);
    }
    BuildPieceRun(301, 300, "0000", 0, 18, t0, t1, run, &EngineOverPlanet);
    EXPECT_TRUE(run.pieces.empty());
    EXPECT_TRUE(run.boundaries.empty());
}

} // namespace

namespace {

// Pieces over the position engine itself (the default state source), with
// the ephemeris library replaced by the recording fake.
class ChebyshevPieceOverEngine : public ::testing::Test {
protected:
    ChebyshevPieceOverEngine()
    {
        fake.planetMotion[300].position[0] = 1.0;
        fake.planetMotion[300].velocity[1] = 0.0172;
        fake.planetMotion[400].position[1] = 1.5;
        fake.planetMotion[400].velocity[0] = -0.013;
        fake.planetMotion[400].velocity[2] = 0.0004;
    }

    testing_support::TimeGlobalsGuard timeGlobals;
    testing_support::EngineGlobalsGuard engineGlobals;
    RecordingEphemLib fake;
    NotifyCapture notices;
};

TEST_F(ChebyshevPieceOverEngine, AGeometricPieceReproducesTheEnginesStates)
{
    ChebyshevPiece piece;
    ChebyshevPieceSetup(piece, 400, "0000", 300, 6, ChebyshevUnitCartesian, false, kStart, kStart + 30);
    ASSERT_EQ(piece.n, 6);
    EXPECT_GT(fake.CountOf("Planet"), 0);
    for (double x = kStart; x <= kStart + 30; x += 2.5) {
        double fitted[3], exact[8];
        ASSERT_TRUE(ChebyshevEvaluate(piece, 0, fitted, false, x));
        ASSERT_FALSE(ComputeBodyState(InstantFromJD(TimeScaleTT, x), 400, 300, "0000", exact));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(fitted[k], exact[k], 1e-10) << x;  // nodes fall on whole microseconds
    }
    EXPECT_TRUE(notices.Messages().empty());
}

TEST_F(ChebyshevPieceOverEngine, AVoidRequestOfTheEngineIsReportedExactlyOnce)
{
    ChebyshevPiece piece;
    ChebyshevPieceSetup(piece, 400, "0000", 400, 8, ChebyshevUnitDegrees, false, kStart, kStart + 30);
    ASSERT_EQ(notices.Messages().size(), 1u);
    EXPECT_EQ(notices.Messages()[0], "Function returned error in nCheby");
    EXPECT_EQ(piece.n, 0);
    double out[3];
    EXPECT_FALSE(ChebyshevEvaluate(piece, 0, out, false, kStart));
}

} // namespace
