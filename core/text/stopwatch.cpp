#include "core/text/stopwatch.h"

#include "core/time/clock.h"

static_assert(sizeof(Stopwatch) >= 8, "a stopwatch must not wrap after half an hour");

const Stopwatch StartClock = TheClock().ProcessorTicks();

void StopwatchStart(Stopwatch& watch)
{
    watch = TheClock().ProcessorTicks();
}

double StopwatchElapsed(const Stopwatch& watch)
{
    return static_cast<double>(TheClock().ProcessorTicks() - watch) / CLOCKS_PER_SEC;
}
