// The model wrappers over the real ephemeris library, against published
// values.
#include "core/engine/precession_nutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/engine/iers_model.h"
#include "core/time/julian_day.h"
#include "core/math/rotations.h"
#include "core/engine/sidereal_time.h"
#include "core/math/vectors.h"
#include "ephemlib/ephemlib.h"

namespace {

constexpr double Arcsecond = std::numbers::pi / 648000.0;
constexpr double Degree = std::numbers::pi / 180.0;

class RealModelsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        InstallEphemLib(nullptr);
        IersModelFlag = static_cast<std::uint8_t>(GetParam());
    }
    void TearDown() override { IersModelFlag = 1; }

    bool Iers() const { return GetParam() == 1; }
};

// Meeus, Astronomical Algorithms (2nd ed.), example 22.a, 1987 April 10
// 0h TD (IAU 1980 nutation): nutation -3.788" in longitude, +9.443" in
// obliquity, mean obliquity 23 26' 27.407", true 23 26' 36.850". The IERS
// model's nutation and obliquity differ by less than a hundredth of a second.
TEST_P(RealModelsTest, NutationAndObliquityOfMeeusExample22a) {
    const Instant t = InstantFromJD(TimeScaleTT, 2446895.5);
    const double tolerance = (Iers() ? 0.02 : 0.003) * Arcsecond;
    double nutation[2];
    NutationByModel(t, nutation);
    EXPECT_NEAR(nutation[0], -3.788 * Arcsecond, tolerance);
    EXPECT_NEAR(nutation[1], 9.443 * Arcsecond, tolerance);
    const double mean = (23 * 3600 + 26 * 60 + 27.407) * Arcsecond;
    const double trueEps = (23 * 3600 + 26 * 60 + 36.850) * Arcsecond;
    EXPECT_NEAR(MeanObliquityByModel(t), mean, tolerance);
    EXPECT_NEAR(TrueObliquityByModel(t), trueEps, tolerance);

    double record[ObliquityRecordSize];
    ObliquityAndNutation(t, record);
    EXPECT_NEAR(record[0], MeanObliquityByModel(t), 1e-12);
    EXPECT_NEAR(record[1], TrueObliquityByModel(t), 1e-12);
    EXPECT_NEAR(record[4], nutation[0], 1e-12);
    EXPECT_NEAR(record[1] - record[0], nutation[1], 1e-12);
}

// Meeus example 12.a: apparent sidereal time at 1987 April 10 0h UT is
// 13h 10m 46.1351s.
TEST_P(RealModelsTest, ApparentSiderealTimeOfMeeusExample12a) {
    const Instant t = InstantFromJD(TimeScaleUT, 2446895.5);
    double record[ObliquityRecordSize];
    ObliquityAndNutation(t, record);
    double out[SiderealTimeValueCount];
    SiderealTimes(t, out, record);
    const double expected = 13 * 3600 + 10 * 60 + 46.1351;
    EXPECT_NEAR(out[2] * 3600.0, expected, Iers() ? 0.002 : 0.001);
}

double UnitVectorOf(double raDegrees, double decDegrees, int k) {
    const double ra = raDegrees * Degree;
    const double dec = decDegrees * Degree;
    const double v[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    return v[k];
}

// Meeus example 21.b: theta Persei at J2000 (proper motion applied)
// 41.054063, +49.227750 degrees precesses to 41.547214, +49.348483 at
// 2028 November 13.19 TD (JD 2462088.69) by the IAU 1976 precession.
TEST_P(RealModelsTest, EquatorialPrecessionOfMeeusExample21b) {
    const Instant j2000 = J2000Instant;
    const Instant to = InstantFromJD(TimeScaleTT, 2462088.69);
    double m[9];
    EquatorPrecessionByModel(to, j2000, m);
    double v[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = UnitVectorOf(41.054063, 49.227750, k);
    }
    MatrixTimesVector3(m, v, v);
    double ra = std::atan2(v[1], v[0]) / Degree;
    const double dec = std::asin(v[2]) / Degree;
    if (ra < 0) {
        ra += 360.0;
    }
    const double tolerance = Iers() ? 5e-5 : 3e-6;  // degrees
    EXPECT_NEAR(ra, 41.547214, tolerance);
    EXPECT_NEAR(dec, 49.348483, tolerance);
}

// The precession angles theta, zeta, z (quantities 5..7) rebuild the
// precession matrix: Z(-zeta), then Y(theta), then Z(-z).
TEST_P(RealModelsTest, PrecessionAnglesAgreeWithTheMatrix) {
    const Instant to = InstantFromJD(TimeScaleTT, 2462088.69);
    std::vector<double> angles;
    PrecessionAnglesByModel(J2000Instant, to, 5, 8, angles);
    ASSERT_GE(angles.size(), 6u);
    double m[9];
    EquatorPrecessionByModel(to, J2000Instant, m);
    const double v0[3] = {0.3, -0.5, 0.81};
    double v[3] = {v0[0], v0[1], v0[2]};
    RotateAboutAxis(-angles[1], 'Z', v);
    RotateAboutAxis(angles[0], 'Y', v);
    RotateAboutAxis(-angles[2], 'Z', v);
    double w[3];
    MatrixTimesVector3(m, v0, w);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(v[k], w[k], 1e-12);
    }
}

// J2000 to true of date is precession, then nutation.
TEST_P(RealModelsTest, FK5ToTrueIsNutationAfterPrecession) {
    const Instant t = InstantFromJD(TimeScaleTT, 2460000.5);
    double p[9];
    double n[9];
    EquatorPrecessionByModel(t, J2000Instant, p);
    NutationMatrixByModel(t, n);
    double np[9];
    MultiplyMatrices3(p, n, np);  // n . p
    const double v0[3] = {0.6, 0.64, -0.48};
    double expected[3];
    MatrixTimesVector3(np, v0, expected);
    double v[3] = {v0[0], v0[1], v0[2]};
    FK5ToTrueByModel(t, v);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(v[k], expected[k], 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, RealModelsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "IERS" : "IAU"; });

}  // namespace
