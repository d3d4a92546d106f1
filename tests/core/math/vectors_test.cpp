#include "core/math/vectors.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/math/matrix.h"
#include "core/math/rotations.h"

namespace {

TEST(VectorsTest, CrossProductIsSecondTimesFirst) {
    const double x[3] = {1, 0, 0};
    const double y[3] = {0, 1, 0};
    double out[3];
    CrossProduct(x, y, out);  // y x x = -z
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], -1.0);
}

TEST(VectorsTest, ResultsMayOverwriteAnArgument) {
    double a[3] = {1, 2, 3};
    const double b[3] = {4, 5, 6};
    CrossProduct(a, b, a);
    EXPECT_EQ(a[0], 3 * 5 - 2 * 6);
    EXPECT_EQ(a[1], 1 * 6 - 3 * 4);
    EXPECT_EQ(a[2], 2 * 4 - 1 * 5);

    const double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 2};
    double v[3] = {1, 2, 3};
    MatrixTimesVector3(m, v, v);
    EXPECT_EQ(v[0], 2.0);
    EXPECT_EQ(v[1], -1.0);
    EXPECT_EQ(v[2], 6.0);

    double s[6] = {1, 2, 3, 4, 5, 6};
    SubtractVectors(s, b, s, 3);
    EXPECT_EQ(s[0], -3.0);
    NegateVector(2, s);
    EXPECT_EQ(s[0], 3.0);
    EXPECT_EQ(s[2], -3.0);
    AddVectors(s, s, s, 6);
    EXPECT_EQ(s[5], 12.0);
}

TEST(VectorsTest, MatrixTimesStateRotatesPositionAndVelocity) {
    const double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    const double s[6] = {1, 0, 0, 0, 2, 0};
    double out[6];
    MatrixTimesState(m, s, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], -1.0);
    EXPECT_EQ(out[3], 2.0);
    EXPECT_EQ(out[4], 0.0);
}

TEST(VectorsTest, MultiplyMatricesAgreesWithMatrixProduct) {
    Matrix rx;
    Matrix ry;
    AxisRotationMatrix(0.4, 0, rx);
    AxisRotationMatrix(-0.9, 1, ry);
    const Matrix p = MatrixProduct3(rx, ry);
    double out[9];
    MultiplyMatrices3(rx.data.data(), ry.data.data(), out);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(out[k], p.data[k], 1e-15);
    }
    // b . a applied to v equals b applied to (a applied to v).
    const double v[3] = {0.3, -0.2, 0.9};
    double once[3];
    double twice[3];
    MatrixTimesVector3(out, v, once);
    MatrixTimesVector3(rx.data.data(), v, twice);
    MatrixTimesVector3(ry.data.data(), twice, twice);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(once[k], twice[k], 1e-15);
    }
}

TEST(RotationsTest, ZByNinetyDegreesTakesXToMinusY) {
    double v[3] = {1, 0, 0};
    RotateAboutAxis(std::numbers::pi / 2, 'Z', v);
    EXPECT_NEAR(v[0], 0.0, 1e-15);
    EXPECT_NEAR(v[1], -1.0, 1e-15);
    EXPECT_EQ(v[2], 0.0);
}

TEST(RotationsTest, AxisNamesAndNumbersAgreeWithTheRotationMatrix) {
    const int letters[3][3] = {{'X', 'x', 1}, {'Y', 'y', 2}, {'Z', 'z', 3}};
    for (int axis = 0; axis < 3; ++axis) {
        Matrix m;
        AxisRotationMatrix(0.7, axis, m);
        const double v[3] = {0.2, -0.5, 0.8};
        double expected[3];
        MatrixTimesVector3(m.data.data(), v, expected);
        for (int name : letters[axis]) {
            double w[3] = {v[0], v[1], v[2]};
            RotateAboutAxis(0.7, name, w);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(w[k], expected[k], 1e-15) << "axis " << name;
            }
        }
    }
}

TEST(RotationsTest, UnknownAxisLeavesTheVector) {
    double v[3] = {1, 2, 3};
    RotateAboutAxis(1.0, 0, v);
    RotateAboutAxis(1.0, 'W', v);
    double s[6] = {1, 2, 3, 4, 5, 6};
    RotateStateAboutAxis(1.0, 4, s);
    RotateStateWithRate(1.0, 2.0, 'q', s);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[2], 3.0);
    EXPECT_EQ(s[3], 4.0);
    EXPECT_EQ(s[5], 6.0);
}

TEST(RotationsTest, StateRotationTurnsVelocityLikePosition) {
    double s[6] = {1, 2, 3, 1, 2, 3};
    RotateStateAboutAxis(0.6, 'Y', s);
    EXPECT_DOUBLE_EQ(s[0], s[3]);
    EXPECT_DOUBLE_EQ(s[2], s[5]);
    EXPECT_EQ(s[1], 2.0);
}

// The velocity of the rotated state must be the time derivative of the
// rotated position when both the vector and the angle move.
TEST(RotationsTest, StateWithRateMatchesFiniteDifferencesOfRotatedPosition) {
    const double angle0 = 0.8;
    const double rate = 0.37;  // radians per day
    const double r0[3] = {0.9, -1.3, 0.4};
    const double v[3] = {0.011, 0.017, -0.006};  // AU per day
    const double h = 1e-4;                       // days
    for (int axis : {'X', 'Y', 'Z'}) {
        double s[6] = {r0[0], r0[1], r0[2], v[0], v[1], v[2]};
        RotateStateWithRate(angle0, rate, axis, s);

        auto rotatedAt = [&](double t, double out[3]) {
            for (int k = 0; k < 3; ++k) {
                out[k] = r0[k] + v[k] * t;
            }
            RotateAboutAxis(angle0 + rate * t, axis, out);
        };
        double ahead[3];
        double behind[3];
        rotatedAt(h, ahead);
        rotatedAt(-h, behind);
        double here[3];
        rotatedAt(0.0, here);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(s[k], here[k], 1e-15);
            EXPECT_NEAR(s[3 + k], (ahead[k] - behind[k]) / (2 * h), 1e-9)
                << "axis " << char(axis) << " component " << k;
        }
    }
}

}  // namespace
