// Processor-time measurement behind the "Timings" footers and messages.
#pragma once

#include <ctime>

// A stopwatch holds a clock() value, read through TheClock() (processor
// time in CLOCKS_PER_SEC ticks; 64 bits here, so it does not wrap).
using Stopwatch = std::clock_t;

// clock() taken while the program starts, before its user interface exists.
extern const Stopwatch StartClock;

void StopwatchStart(Stopwatch& watch);

// Processor seconds since the watch was started.
double StopwatchElapsed(const Stopwatch& watch);
