#include "tests/support/notify_capture.h"
#include "tests/support/recording_ephemlib.h"

#include "core/engine/notify.h"
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::LinearMotion;
using testing_support::NotifyCapture;
using testing_support::RecordingEphemLib;

TEST(RecordingEphemLib, RecordsCallsAndAnswersWithLinearMotion)
{
    RecordingEphemLib fake;
    LinearMotion mars;
    mars.position[0] = 1.5;
    mars.velocity[1] = 0.01;
    fake.planetMotion[400] = mars;

    std::vector<double> d{2451555.0, 0.5};
    double st[6];
    EXPECT_FALSE(Planet(d, 400, st));
    EXPECT_DOUBLE_EQ(st[0], 1.5);
    EXPECT_DOUBLE_EQ(st[1], 0.105);
    EXPECT_DOUBLE_EQ(st[4], 0.01);

    fake.planetFailures.push_back(500);
    EXPECT_TRUE(Planet(d, 500, st));
    EXPECT_EQ(st[0], 0.0);

    EXPECT_EQ(newDT(2451545.0), 64.0);
    fake.deltaT = [](double jd) { return jd - 2451545.0; };
    EXPECT_EQ(newDT(2451546.0), 1.0);

    ASSERT_EQ(fake.Calls().size(), 4u);
    EXPECT_EQ(fake.Calls()[0].function, "Planet");
    EXPECT_EQ(fake.Calls()[0].args, (std::vector<double>{2451555.0, 0.5, 400.0}));
    EXPECT_EQ(fake.CountOf("newDT"), 2);
    EXPECT_EQ(fake.CallsTo("newDT")[1].args, std::vector<double>{2451546.0});
}

TEST(RecordingEphemLib, JplStatesAreTargetMinusCentreAndPathsAreRecorded)
{
    RecordingEphemLib fake;
    fake.jplMotion[3].position[0] = 1.0;
    fake.jplMotion[11].position[0] = 0.25;
    std::vector<double> d{2451545.0, 0.0};
    double st[6];
    EXPECT_FALSE(JPLeph(d, 3, 11, st));
    EXPECT_DOUBLE_EQ(st[0], 0.75);
    EXPECT_FALSE(JPLopen("/data/de405.bin"));
    EXPECT_EQ(fake.CallsTo("JPLopen")[0].text, "/data/de405.bin");
    fake.jplFails = true;
    EXPECT_TRUE(JPLeph(d, 3, 11, st));
}

TEST(RecordingEphemLib, ModelPairsAreRecordedUnderTheirOwnNames)
{
    RecordingEphemLib fake;
    std::vector<double> from{2451545.0, 0.0}, to{2460000.0, 0.5};
    double m[3][3];
    IAUequaPre(from, to, m);
    EXPECT_EQ(m[1][1], 1.0);
    std::vector<double> out;
    IERSprecession(from, to, out, 5, 8);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(fake.Calls()[0].function, "IAUequaPre");
    EXPECT_EQ(fake.Calls()[0].args, (std::vector<double>{2451545.0, 0.0, 2460000.0, 0.5}));
    EXPECT_EQ(fake.Calls()[1].args.back(), 8.0);
    EXPECT_DOUBLE_EQ(IERSmeanEps(from), testing_support::FakeObliquityJ2000);
}

TEST(RecordingEphemLib, TheRealTableComesBackWhenTheFakeGoes)
{
    {
        RecordingEphemLib fake;
        EXPECT_EQ(&ActiveEphemLib(), &fake.Table());
    }
    EXPECT_EQ(&ActiveEphemLib(), &RealEphemLib());
}

TEST(NotifyHook, TheInstalledHookReceivesTheMessage)
{
    NotifyCapture capture;
    Notify("Function returned error in nCheby");
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0], "Function returned error in nCheby");
}

} // namespace
