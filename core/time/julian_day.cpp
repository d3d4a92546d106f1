#include "core/time/julian_day.h"

#include "core/math/saturating_math.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using Int128 = __int128;

// Spans of this many days or more do not fit 64-bit microseconds.
constexpr double kSaturatingDays = 106'751'991.0;
// Below this a span is less than a tenth of a microsecond.
constexpr double kNegligibleDays = 1e-12;

constexpr int kFractionDigitsRead = 21;
constexpr int kFractionDigitsWritten = 22;

constexpr Int128 PowerOfTen(int n)
{
    Int128 p = 1;
    for (int k = 0; k < n; ++k)
        p *= 10;
    return p;
}

// Writes `count` decimal digits of `number` (< 10^count), zero padded.
char* WriteDigits(char* out, Int128 number, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        out[k] = static_cast<char>('0' + static_cast<int>(number % 10));
        number /= 10;
    }
    return out + count;
}

} // namespace

Duration DurationFromDays(double days)
{
    if (std::isnan(days) || std::fabs(days) < kNegligibleDays)
        return 0;
    if (days >= kSaturatingDays)
        return saturating::Max;
    if (days <= -kSaturatingDays)
        return -saturating::Max;

    // The shortest decimal that names this double, e.g. "2451545.01".
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, days, std::chars_format::fixed);
    if (ec != std::errc())
        return 0;

    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::int64_t whole = 0;
    while (p < end && *p != '.')
        whole = whole * 10 + (*p++ - '0');
    Int128 fraction = 0;
    int digits = 0;
    if (p < end && *p == '.')
        ++p;
    for (; p < end && digits < kFractionDigitsRead; ++p, ++digits)
        fraction = fraction * 10 + (*p - '0');
    for (; digits < kFractionDigitsRead; ++digits)
        fraction *= 10;

    const Int128 scale = PowerOfTen(kFractionDigitsRead);
    const Int128 fractionMicroseconds = (fraction * MicrosecondsPerDay + scale / 2) / scale;
    const std::int64_t magnitude = whole * MicrosecondsPerDay + static_cast<std::int64_t>(fractionMicroseconds);
    return negative ? -magnitude : magnitude;
}

Duration DurationFromParts(int days, int hours, int minutes, double seconds)
{
    if (std::isnan(seconds))
        seconds = 0.0;
    const bool negative = days < 0 || hours < 0 || minutes < 0 || seconds < 0;
    const Int128 wholeMinutes = (static_cast<Int128>(std::abs(static_cast<std::int64_t>(days))) * 24
                                 + std::abs(static_cast<std::int64_t>(hours))) * 60
                                + std::abs(static_cast<std::int64_t>(minutes));
    const double secondMicroseconds = std::nearbyint(std::fabs(seconds) * 1e6);
    Int128 total = wholeMinutes * MicrosecondsPerMinute;
    if (secondMicroseconds >= 9.2e18)
        total = saturating::Max;
    else
        total += static_cast<std::int64_t>(secondMicroseconds);
    if (total > saturating::Max)
        total = saturating::Max;
    const auto magnitude = static_cast<std::int64_t>(total);
    return negative ? -magnitude : magnitude;
}

Instant InstantFromJD(TimeScale scale, double jd)
{
    Instant t;
    t.scale = scale;
    t.value = saturating::Add(DurationFromDays(jd), JD0Microseconds);
    if (t.value < JD0Microseconds)
        t.value = JD0Microseconds;
    return t;
}

double InstantToJD(Instant t)
{
    const std::int64_t offset = saturating::Subtract(t.value, JD0Microseconds);
    // |Min| does not fit: one microsecond makes no difference there.
    const std::int64_t magnitude = offset < 0 ? -(offset == saturating::Min ? offset + 1 : offset) : offset;
    const std::int64_t whole = magnitude / MicrosecondsPerDay;
    const std::int64_t rest = magnitude % MicrosecondsPerDay;
    if (rest == 0)
        return offset < 0 ? -static_cast<double>(whole) : static_cast<double>(whole);

    // Write the exact decimal (22 places, plus a sticky digit for the
    // remainder) and let the correctly rounding reader pick the double.
    char text[64];
    char* p = text;
    if (offset < 0)
        *p++ = '-';
    p = std::to_chars(p, text + sizeof text, whole).ptr;
    *p++ = '.';
    const Int128 scaled = static_cast<Int128>(rest) * PowerOfTen(kFractionDigitsWritten);
    p = WriteDigits(p, scaled / MicrosecondsPerDay, kFractionDigitsWritten);
    if (scaled % MicrosecondsPerDay != 0)
        *p++ = '1';
    double jd = 0.0;
    std::from_chars(text, p, jd);
    return jd;
}

TwoPartJD SplitJD(Instant t)
{
    const std::int64_t offset = saturating::Subtract(t.value, JD0Microseconds);
    const std::int64_t whole = saturating::FloorDivide(offset, MicrosecondsPerDay);
    const std::int64_t rest = saturating::FloorModulo(offset, MicrosecondsPerDay);
    return {static_cast<double>(whole), static_cast<double>(rest) / static_cast<double>(MicrosecondsPerDay)};
}
