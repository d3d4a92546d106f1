#include "core/text/stopwatch.h"

static_assert(sizeof(Stopwatch) >= 8, "a stopwatch must not wrap after half an hour");

const Stopwatch StartClock = std::clock();

void StopwatchStart(Stopwatch& watch)
{
    watch = std::clock();
}

double StopwatchElapsed(const Stopwatch& watch)
{
    return static_cast<double>(std::clock() - watch) / CLOCKS_PER_SEC;
}
