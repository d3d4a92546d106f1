#include "core/time/clock.h"

#include <chrono>
#include <utility>

namespace {

class SystemClock : public Clock {
public:
    std::int64_t MicrosecondsSinceUnixEpoch() const override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    std::clock_t ProcessorTicks() const override { return std::clock(); }
};

const Clock* installedClock = nullptr;

// The Unix epoch, 1970-01-01 0h UT, as an Instant count.
constexpr std::int64_t UnixEpoch = 2'440'588LL * MicrosecondsPerDay;

} // namespace

const Clock& TheClock()
{
    static const SystemClock system;
    return installedClock ? *installedClock : system;
}

const Clock* InstallClock(const Clock* clock)
{
    return std::exchange(installedClock, clock);
}

Instant NowUT()
{
    return Instant{UnixEpoch + TheClock().MicrosecondsSinceUnixEpoch(), TimeScaleUT};
}
