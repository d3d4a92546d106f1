// The model wrappers on the recording fake of the ephemeris library: which
// member of each IERS/IAU pair they call, and with which dates.
#include "core/engine/precession_nutation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/engine/iers_model.h"
#include "core/time/julian_day.h"
#include "tests/support/recording_ephemlib.h"

namespace {

using testing_support::RecordingEphemLib;

class ModelWrappersTest : public ::testing::Test {
protected:
    void TearDown() override { IersModelFlag = 1; }

    RecordingEphemLib fake;
};

struct Wrapper {
    const char* iers;
    const char* iau;
    std::function<void(Instant)> call;
};

std::vector<Wrapper> AllWrappers() {
    return {
        {"IERSobliquity", "IAUobliquity", [](Instant t) { double r[8]; ObliquityAndNutation(t, r); }},
        {"IERSnutation", "IAUnutation", [](Instant t) { double n[2]; NutationByModel(t, n); }},
        {"IERSmeanEps", "IAUmeanEps", [](Instant t) { MeanObliquityByModel(t); }},
        {"IERStrueEps", "IAUtrueEps", [](Instant t) { TrueObliquityByModel(t); }},
        {"FK5toTrueExIERS", "FK5toTrueExIAU", [](Instant t) { double v[3] = {1, 0, 0}; FK5ToTrueByModel(t, v); }},
        {"IERSequaNut", "IAUequaNut", [](Instant t) { double m[9]; NutationMatrixByModel(t, m); }},
        {"IERSequaPre", "IAUequaPre", [](Instant t) { double m[9]; EquatorPrecessionByModel(t, J2000Instant, m); }},
        {"IERSecliPre", "IAUecliPre", [](Instant t) { double m[9]; EclipticPrecessionByModel(t, J2000Instant, m); }},
        {"IERSprecession", "IAUprecession",
         [](Instant t) { std::vector<double> out; PrecessionAnglesByModel(t, J2000Instant, 5, 8, out); }},
    };
}

TEST_F(ModelWrappersTest, FlagChoosesTheMemberOfEveryPairOnTheNextCall) {
    const Instant t = InstantFromJD(TimeScaleTT, 2455000.25);
    for (const Wrapper& w : AllWrappers()) {
        IersModelFlag = 1;
        fake.ClearCalls();
        w.call(t);
        EXPECT_EQ(fake.CountOf(w.iers), 1) << w.iers;
        EXPECT_EQ(fake.CountOf(w.iau), 0) << w.iers;

        IersModelFlag = 0;
        fake.ClearCalls();
        w.call(t);
        EXPECT_EQ(fake.CountOf(w.iers), 0) << w.iau;
        EXPECT_EQ(fake.CountOf(w.iau), 1) << w.iau;
    }
}

TEST_F(ModelWrappersTest, DatesGoToTheLibraryInTheirOwnScale) {
    // 2451545.75 in UT stays 2451545.75: no conversion to TT.
    const Instant ut = InstantFromJD(TimeScaleUT, 2451545.75);
    MeanObliquityByModel(ut);
    std::vector<double> out;
    PrecessionAnglesByModel(ut, J2000Instant, 5, 8, out);
    ASSERT_EQ(fake.CallsTo("IERSmeanEps").size(), 1u);
    EXPECT_EQ(fake.CallsTo("IERSmeanEps")[0].args, (std::vector<double>{2451545, 0.75}));
    ASSERT_EQ(fake.CallsTo("IERSprecession").size(), 1u);
    EXPECT_EQ(fake.CallsTo("IERSprecession")[0].args, (std::vector<double>{2451545, 0.75, 2451545, 0, 5, 8}));
    EXPECT_EQ(fake.CountOf("newDT"), 0);
}

TEST_F(ModelWrappersTest, PrecessionMatricesAskTheLibraryFromThenTo) {
    const Instant to = InstantFromJD(TimeScaleTT, 2462088.69);
    const Instant from = InstantFromJD(TimeScaleTT, 2451545.0);
    double m[9];
    EquatorPrecessionByModel(to, from, m);
    IersModelFlag = 0;
    EclipticPrecessionByModel(to, from, m);
    const std::vector<double> fromThenTo{2451545, 0, 2462088, 0.69};
    ASSERT_EQ(fake.CallsTo("IERSequaPre").size(), 1u);
    ASSERT_EQ(fake.CallsTo("IAUecliPre").size(), 1u);
    for (const auto& call : {fake.CallsTo("IERSequaPre")[0], fake.CallsTo("IAUecliPre")[0]}) {
        ASSERT_EQ(call.args.size(), 4u);
        EXPECT_EQ(call.args[0], fromThenTo[0]);
        EXPECT_EQ(call.args[1], fromThenTo[1]);
        EXPECT_EQ(call.args[2], fromThenTo[2]);
        EXPECT_NEAR(call.args[3], fromThenTo[3], 1e-9);
    }
}

TEST_F(ModelWrappersTest, MatricesArriveRowAfterRow) {
    const double square[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            fake.precessionMatrix[i][j] = square[i][j];
            fake.nutationMatrix[i][j] = -square[i][j];
        }
    }
    double p[9];
    double n[9];
    EquatorPrecessionByModel(J2000Instant, J2000Instant, p);
    NutationMatrixByModel(J2000Instant, n);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(p[k], k + 1);
        EXPECT_EQ(n[k], -(k + 1));
    }
}

TEST_F(ModelWrappersTest, RecordAndObliquitiesComeFromTheLibrary) {
    for (int k = 0; k < 8; ++k) {
        fake.obliquity[k] = 0.1 * (k + 1);
    }
    fake.nutation[0] = 1e-5;
    fake.nutation[1] = -2e-5;
    double record[8] = {};
    ObliquityAndNutation(J2000Instant, record);
    for (int k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(record[k], 0.1 * (k + 1));
    }
    double nutation[2] = {};
    NutationByModel(J2000Instant, nutation);
    EXPECT_EQ(nutation[0], 1e-5);
    EXPECT_EQ(nutation[1], -2e-5);
}

}  // namespace
