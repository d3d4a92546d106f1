// The rows an integration writes, to the bit, against digests recorded
// from the integrator: 40 main-belt bodies with the analytic perturbers,
// forward and backward, on one thread and on workers. A change to how the
// rows are stored or the bodies stepped must leave them as they were; a
// change of the figures on purpose records new digests.
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/integration/orbit_perturbers.h"
#include "tests/support/main_belt_set.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// FNV-1a over the bit patterns of the set's dates and every table.
std::string Digest(const MinorPlanetSet& set)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto add = [&hash](double x) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 0x100000001b3u;
        }
    };
    add(set.start);
    add(set.end);
    for (const MinorPlanetRecord& record : set.records) {
        add(record.states.rows);
        for (double x : record.states.data)
            add(x);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct RunCase {
    const char* name;
    int direction;
    int blocks;
    int threads;
    const char* recorded;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class IntegratedRowsBits : public ::testing::TestWithParam<RunCase> {};

TEST_P(IntegratedRowsBits, AreTheRecordedOnes)
{
    const RunCase& c = GetParam();
    MinorPlanetSet set = testing_support::MainBeltSet(40, 2459800.5);
    AnalyticOrbitPerturbers perturbers;
    ASSERT_FALSE(IntegrateStates(set, c.direction, c.blocks, 1.0, perturbers, c.threads).failed);
    EXPECT_EQ(Digest(set), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Runs, IntegratedRowsBits,
                         ::testing::Values(RunCase{"ForwardOneThread", IntegrateForward, 3, 1, "8cf3dfe40538f0a0"},
                                           RunCase{"ForwardWorkers", IntegrateForward, 3, 3, "8cf3dfe40538f0a0"},
                                           RunCase{"BackwardOneThread", IntegrateBackward, 2, 1, "bc920354e43a4515"},
                                           RunCase{"BackwardWorkers", IntegrateBackward, 2, 3, "bc920354e43a4515"}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

} // namespace
