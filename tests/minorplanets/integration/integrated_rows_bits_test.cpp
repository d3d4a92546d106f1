// The rows an integration writes, to the bit, against digests recorded
// from the integrator: 40 main-belt bodies with the analytic perturbers,
// forward and backward, on one thread and on workers. A change to how the
// rows are stored or the bodies stepped must leave them as they were; a
// change of the figures on purpose records new digests.
#include "minorplanets/integration/integrate_states.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

MinorPlanetSet MainBelt(int bodies)
{
    MinorPlanetSet set;
    set.epoch = 2459800.5;
    for (int k = 0; k < bodies; ++k) {
        MinorPlanetRecord record;
        record.number = k + 1;
        record.name = "Body";
        const double r = 2.1 + 1.2 * k / bodies;
        const double phase = 0.37 * k;
        const double speed = 0.01720209895 / std::sqrt(r) * (1.0 + 0.05 * std::cos(1.3 * k));
        const double tilt = 0.1 * std::sin(0.7 * k);
        record.states.rows = 1;
        record.states.columns = 6;
        record.states.data = {r * std::cos(phase),
                              r * std::sin(phase) * std::cos(tilt),
                              r * std::sin(phase) * std::sin(tilt),
                              -speed * std::sin(phase),
                              speed * std::cos(phase) * std::cos(tilt),
                              speed * std::cos(phase) * std::sin(tilt)};
        set.records.push_back(record);
    }
    return set;
}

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
    MinorPlanetSet set = MainBelt(40);
    AnalyticOrbitPerturbers perturbers;
    ASSERT_FALSE(IntegrateStates(set, c.direction, c.blocks, 1.0, perturbers, c.threads).failed);
    EXPECT_EQ(Digest(set), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Runs, IntegratedRowsBits,
                         ::testing::Values(RunCase{"ForwardOneThread", IntegrateForward, 3, 1, "058785c5d45dd36a"},
                                           RunCase{"ForwardWorkers", IntegrateForward, 3, 3, "058785c5d45dd36a"},
                                           RunCase{"BackwardOneThread", IntegrateBackward, 2, 1, "733e52ae3119f4f6"},
                                           RunCase{"BackwardWorkers", IntegrateBackward, 2, 3, "733e52ae3119f4f6"}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

} // namespace
