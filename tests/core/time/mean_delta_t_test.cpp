#include "core/time/mean_delta_t.h"

#include "tests/support/recording_ephemlib.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(MeanDeltaT, TruncatesTowardZero)
{
    testing_support::RecordingEphemLib library;
    std::map<double, double> dt = {{1.0, 63.8}, {2.0, 64.1}, {3.0, -2.5}};
    library.deltaT = [&dt](double jd) { return dt[jd]; };
    EXPECT_EQ(MeanDeltaTSeconds({1.0, 2.0}), 63);
    EXPECT_EQ(MeanDeltaTSeconds({3.0}), -2);
    EXPECT_EQ(MeanDeltaTSeconds({}), 0);
}

} // namespace
