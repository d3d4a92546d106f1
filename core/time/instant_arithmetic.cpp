#include "core/time/instant_arithmetic.h"

#include "core/math/saturating_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Microseconds by which an Instant may fall short of midnight and still
// count as the next day.
constexpr std::int64_t kMidnightAllowance = 5;

} // namespace

void AddDuration(Instant& t, Duration span)
{
    t.value = std::max(saturating::Add(t.value, span), JD0Microseconds);
}

void SubtractDuration(Instant& t, Duration span)
{
    t.value = std::max(saturating::Subtract(t.value, span), JD0Microseconds);
}

Instant InstantPlusDuration(const Instant& t, Duration span)
{
    Instant sum = t;
    AddDuration(sum, span);
    return sum;
}

Instant& NextDay(Instant& t)
{
    AddDuration(t, MicrosecondsPerDay);
    return t;
}

Instant& PreviousDay(Instant& t)
{
    SubtractDuration(t, MicrosecondsPerDay);
    return t;
}

Instant PostIncrementDay(Instant& t)
{
    const Instant before = t;
    NextDay(t);
    return before;
}

void SetTimeOfDay(Instant& t, int hour, int minute, double second)
{
    const std::int64_t day = saturating::FloorDivide(saturating::Add(t.value, kMidnightAllowance), MicrosecondsPerDay);
    const std::int64_t wholeMinutes = static_cast<std::int64_t>(hour) * 60 + minute;
    const double secondMicroseconds = std::isfinite(second) ? std::nearbyint(second * 1e6) : 0.0;
    std::int64_t value = saturating::Multiply(day, MicrosecondsPerDay);
    value = saturating::Add(value, saturating::Multiply(wholeMinutes, MicrosecondsPerMinute));
    value = saturating::Add(value, static_cast<std::int64_t>(std::clamp(secondMicroseconds, -9.2e18, 9.2e18)));
    t.value = value;
}
