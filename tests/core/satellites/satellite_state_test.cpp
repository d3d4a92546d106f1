// States of the satellites relative to their planets: what the library is
// asked and what comes back.
#include "tests/support/recording_ephemlib.h"

#include "core/time/julian_day.h"
#include "core/satellites/satellite_state.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordingEphemLib;

const Instant kDate = InstantFromJD(TimeScaleTT, 2451555.25);

struct SatelliteCall {
    BodyId id;
    const char* function;
    std::vector<double> args;
};

// The fake was asked once, by c's function with c's arguments.
void ExpectTheOneCall(const RecordingEphemLib& fake, const SatelliteCall& c)
{
    ASSERT_EQ(fake.Calls().size(), 1u) << c.id;
    EXPECT_EQ(fake.Calls()[0].function, c.function);
    ASSERT_EQ(fake.Calls()[0].args.size(), c.args.size());
    for (std::size_t k = 0; k < c.args.size(); ++k)
        EXPECT_NEAR(fake.Calls()[0].args[k], c.args[k], 1e-9) << c.id << " argument " << k;
}

TEST(SatelliteState, EachTheoryGetsItsOwnTimeArgumentAndNumber)
{
    const SatelliteCall cases[] = {
        {402, "MarsSat", {10.25, 2}},
        {503, "JupiterSat", {2451555.25 - 2443000.5, 3}},
        {507, "JupiterFaint", {2451555.25, 2}},
        {606, "SaturnSat", {2451555.25 - 2444240.0, 10.25, 6}},
        {705, "UranusSat", {2451555.25 - 2444239.5, 5}},
    };
    for (const SatelliteCall& c : cases) {
        RecordingEphemLib fake;
        double out[8];
        EXPECT_FALSE(SatelliteState(kDate, c.id, out)) << c.id;
        ExpectTheOneCall(fake, c);
    }
}

// The position alone: one call of the library's position function where
// it has one (the Galilean satellites and Saturn's), with the state's own
// time arguments; the others' whole state.
TEST(SatellitePosition, AsksTheLibraryForThePositionAloneWhereItHasOne)
{
    struct PositionCall {
        SatelliteCall call;
        const char* stateFunction;  // whose answer the fake gives
    };
    const PositionCall cases[] = {
        {{402, "MarsSat", {10.25, 2}}, "MarsSat"},
        {{503, "JupiterSatPosition", {2451555.25 - 2443000.5, 3}}, "JupiterSat"},
        {{507, "JupiterFaint", {2451555.25, 2}}, "JupiterFaint"},
        {{606, "SaturnSatPosition", {2451555.25 - 2444240.0, 10.25, 6}}, "SaturnSat"},
        {{705, "UranusSat", {2451555.25 - 2444239.5, 5}}, "UranusSat"},
    };
    for (const PositionCall& p : cases) {
        const SatelliteCall& c = p.call;
        RecordingEphemLib fake;
        auto& motion = fake.satelliteMotion[{p.stateFunction, static_cast<int>(c.args.back())}];
        motion.position[0] = 0.001 * c.id;
        motion.velocity[1] = 0.5;
        double out[3];
        EXPECT_FALSE(SatellitePosition(kDate, c.id, out)) << c.id;
        EXPECT_EQ(out[0], 0.001 * c.id) << c.id;
        ExpectTheOneCall(fake, c);
    }
}

TEST(SatellitePosition, NoTheoryIsVoid)
{
    RecordingEphemLib fake;
    for (BodyId id : {403, 509, 609, 706, 500}) {
        double out[3] = {1.0, 1.0, 1.0};
        EXPECT_TRUE(SatellitePosition(kDate, id, out)) << id;
        EXPECT_EQ(out[0], 0.0);
        EXPECT_EQ(out[1], 0.0);
        EXPECT_EQ(out[2], 0.0);
    }
    EXPECT_TRUE(fake.Calls().empty());
}

TEST(SatelliteState, StateWithNorms)
{
    RecordingEphemLib fake;
    auto& titan = fake.satelliteMotion[{"SaturnSat", 6}];
    titan.position[0] = 0.006;
    titan.position[1] = 0.008;
    titan.velocity[2] = 0.003;
    titan.epochJD = 2451555.25;
    double out[8];
    EXPECT_FALSE(SatelliteState(kDate, 606, out));
    EXPECT_DOUBLE_EQ(out[6], 0.01);
    EXPECT_DOUBLE_EQ(out[7], 0.003);
}

TEST(SatelliteState, NoTheoryOrALibraryFailureIsVoid)
{
    RecordingEphemLib fake;
    double out[8];
    for (BodyId id : {403, 509, 609, 706, 801, 901, 500, 1001})
        EXPECT_TRUE(SatelliteState(kDate, id, out)) << id;
    EXPECT_EQ(fake.Calls().size(), 0u);

    fake.Table().UranusSat = [](double, int, double st[6]) {
        for (int k = 0; k < 6; ++k)
            st[k] = 1.0;
        return true;
    };
    EXPECT_TRUE(SatelliteState(kDate, 701, out));
    for (double value : out)
        EXPECT_EQ(value, 0.0);
}

} // namespace
