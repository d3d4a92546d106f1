#include "core/time/clock.h"

#include "core/text/stopwatch.h"
#include "core/time/julian_day.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, NowIsUniversalTimeNearTheClock)
{
    const Instant now = NowUT();
    EXPECT_EQ(now.scale, TimeScaleUT);
    EXPECT_GT(InstantToJD(now), 2460000.5);  // after 2023 February 24
}

TEST(Clock, NowReadsTheInstalledClock)
{
    SettableClock clock;
    const ScopedClock scoped(clock);
    // The Unix epoch, 1970 January 1 0h UT, is JD 2440587.5.
    EXPECT_EQ(InstantToJD(NowUT()), 2440587.5);
    // 2000 January 1 12h UT is 946,728,000 s after it: JD 2451545.0.
    clock.unixMicroseconds = 946'728'000LL * MicrosecondsPerSecond;
    EXPECT_EQ(InstantToJD(NowUT()), 2451545.0);
}

TEST(Clock, StopwatchesReadTheInstalledProcessorTime)
{
    SettableClock clock;
    const ScopedClock scoped(clock);
    clock.processorTicks = 5 * CLOCKS_PER_SEC;
    Stopwatch watch;
    StopwatchStart(watch);
    EXPECT_EQ(watch, 5 * CLOCKS_PER_SEC);
    clock.processorTicks += CLOCKS_PER_SEC / 4;
    EXPECT_DOUBLE_EQ(StopwatchElapsed(watch), 0.25);
}

} // namespace
