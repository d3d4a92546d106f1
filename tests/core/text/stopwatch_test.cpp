#include "core/text/stopwatch.h"

#include <gtest/gtest.h>

#include <time.h>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

TEST(Stopwatch, ReportsFiftyMillisecondsOfWorkAsAboutFiveHundredthsOfASecond)
{
    Stopwatch watch;
    StopwatchStart(watch);
    const double start = ProcessCpuSeconds();
    volatile double sink = 0.0;
    while (ProcessCpuSeconds() - start < 0.05)
        sink = sink + 1.0;
    const double elapsed = StopwatchElapsed(watch);
    EXPECT_GT(elapsed, 0.04);
    EXPECT_LT(elapsed, 0.2);
}

TEST(Stopwatch, DoesNotWrapAfterThirtySixMinutes)
{
    // A watch started forty minutes of processor time ago.
    const Stopwatch watch = std::clock() - static_cast<Stopwatch>(40 * 60) * CLOCKS_PER_SEC;
    EXPECT_NEAR(StopwatchElapsed(watch), 2400.0, 1.0);
}

TEST(Stopwatch, StartClockWasTakenBeforeTheTests)
{
    EXPECT_LE(StartClock, std::clock());
    EXPECT_GE(StopwatchElapsed(StartClock), 0.0);
}

} // namespace
