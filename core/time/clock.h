// The program's one reading of the time of day and of the processor time
// used. Everything that needs either asks TheClock(); tests install a
// SettableClock.
#pragma once

#include "core/seams/scoped_install.h"
#include "core/time/time_types.h"

#include <cstdint>
#include <ctime>

class Clock {
public:
    virtual ~Clock() = default;
    // The time of day: microseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t MicrosecondsSinceUnixEpoch() const = 0;
    // Processor time the program has used, in clock() ticks
    // (CLOCKS_PER_SEC to the second).
    virtual std::clock_t ProcessorTicks() const = 0;
};

// The clock in use: the system's unless a test installed its own.
const Clock& TheClock();
// Installs a clock (nullptr: back to the system's) and returns the one it
// replaces. The caller keeps ownership.
const Clock* InstallClock(const Clock* clock);
using ScopedClock = ScopedInstall<const Clock, &InstallClock>;

// The time of day of the clock in use as a UT Instant.
Instant NowUT();

// A clock that reads what a test set.
class SettableClock : public Clock {
public:
    std::int64_t MicrosecondsSinceUnixEpoch() const override { return unixMicroseconds; }
    std::clock_t ProcessorTicks() const override { return processorTicks; }

    std::int64_t unixMicroseconds = 0;
    std::clock_t processorTicks = 0;
};
