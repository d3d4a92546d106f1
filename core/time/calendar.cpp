#include "core/time/calendar.h"

#include "core/time/julian_day.h"
#include "core/math/saturating_math.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

DecomposedDateFields DecomposedDate;

namespace {

// Years are kept within this range so that year arithmetic never
// overflows; the Instants there saturate anyway.
constexpr std::int64_t kYearLimit = 1'000'000'000;

int ClampYear(std::int64_t year)
{
    return static_cast<int>(std::clamp(year, -kYearLimit, kYearLimit));
}

int SignedYear(const DecomposedDateFields& f) { return f.sign * f.year; }

void SetSignedYear(DecomposedDateFields& f, std::int64_t year)
{
    const int y = ClampYear(year);
    f.sign = y < 0 ? -1 : 1;
    f.year = std::abs(y);
}

void ClearTimeOfDay(DecomposedDateFields& f)
{
    f.hour = f.minute = f.second = f.microsecond = 0;
}

} // namespace

std::int64_t DayNumber(int month, int year, int day)
{
    if (year < -4712 || (year == -4712 && day <= 0))
        return 0;
    std::int64_t y = year;
    std::int64_t m = month;
    const std::int64_t d = day;
    if (m < 3) {
        // January and February are months 13 and 14 of the previous year;
        // months 0, -1 ... come from earlier years.
        const auto back = static_cast<std::uint64_t>(2 - m);
        y -= static_cast<std::int64_t>(back / 12 + 1);
        m = 14 - static_cast<std::int64_t>(back % 12);
    }
    const std::int64_t centuryDays = y >= 0 ? y * 36525 : y * 36525 - 75;
    std::int64_t n = d + (m + 1) * 306001 / 10000 + centuryDays / 100 + 1720995;
    const bool gregorian = y > 1582 || (y == 1582 && (m > 10 || (m == 10 && d > 14)));
    if (gregorian)
        n += y / 400 - y / 100 + 2;
    return n;
}

DecomposedDateFields DurationFieldsOf(Duration span)
{
    DecomposedDateFields f;
    f.sign = span < 0 ? -1 : 1;
    // Unsigned, so that the most negative span has a magnitude too.
    const std::uint64_t magnitude = span < 0 ? 0 - static_cast<std::uint64_t>(span) : static_cast<std::uint64_t>(span);
    const std::uint64_t rest = magnitude % MicrosecondsPerDay;
    f.day = static_cast<int>(magnitude / MicrosecondsPerDay);
    f.hour = static_cast<int>(rest / MicrosecondsPerHour);
    f.minute = static_cast<int>(rest % MicrosecondsPerHour / MicrosecondsPerMinute);
    f.second = static_cast<int>(rest % MicrosecondsPerMinute / MicrosecondsPerSecond);
    f.microsecond = static_cast<int>(rest % MicrosecondsPerSecond);
    return f;
}

DecomposedDateFields CalendarFieldsOf(Instant t)
{
    DecomposedDateFields f = DurationFieldsOf(t.value);
    std::int64_t b = f.day;
    if (f.sign > 0 && b > 2299160) {
        const auto a = static_cast<std::int64_t>((static_cast<double>(b) - 1867216.25) * 0.000027379070069885075);
        b += a - a / 4 + 1;
    }
    const std::int64_t c = (b * 100 + 140190) / 36525;
    const std::int64_t d = 36525 * c / 100;
    const std::int64_t e = (b - d + 1524) * 10000 / 306001;
    f.day = static_cast<int>(b - d + 1524 - 306001 * e / 10000);
    f.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    SetSignedYear(f, c - 4716 + (f.month < 3 ? 1 : 0));
    return f;
}

Instant ComposeInstantFrom(const DecomposedDateFields& f, TimeScale scale)
{
    const std::int64_t dayStart = saturating::Multiply(DayNumber(f.month, SignedYear(f), f.day), MicrosecondsPerDay);
    std::int64_t timeOfDay = saturating::Multiply(f.hour, MicrosecondsPerHour);
    timeOfDay = saturating::Add(timeOfDay, saturating::Multiply(f.minute, MicrosecondsPerMinute));
    timeOfDay = saturating::Add(timeOfDay, saturating::Multiply(f.second, MicrosecondsPerSecond));
    timeOfDay = saturating::Add(timeOfDay, f.microsecond);
    Instant t;
    t.scale = scale;
    t.value = std::max(saturating::Add(dayStart, timeOfDay), JD0Microseconds);
    return t;
}

void DecomposeInstant(Instant t) { DecomposedDate = CalendarFieldsOf(t); }

void DecomposeDuration(Duration span) { DecomposedDate = DurationFieldsOf(span); }

Instant ComposeInstant(TimeScale scale) { return ComposeInstantFrom(DecomposedDate, scale); }

Instant InstantFromCalendar(int year, int month, int day, int hour, int minute, double second, TimeScale scale)
{
    Instant t;
    t.scale = scale;
    t.value = saturating::Add(saturating::Multiply(DayNumber(month, year, day), MicrosecondsPerDay),
                              DurationFromParts(0, hour, minute, second));
    return t;
}

Instant InstantFromSystemTime(const SystemTime& time)
{
    Instant t = InstantFromCalendar(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, 0.0, TimeScaleUT);
    t.value += (static_cast<std::int64_t>(time.wSecond) * 1000 + time.wMilliseconds) * 1000;
    return t;
}

std::int64_t DayNumberOfInstant(Instant t) { return saturating::FloorDivide(t.value, MicrosecondsPerDay); }

int Weekday(Instant t) { return static_cast<int>(saturating::FloorModulo(DayNumberOfInstant(t) + 1, 7)); }

Instant TruncateInstant(Instant t, char unit)
{
    DecomposedDateFields f = CalendarFieldsOf(t);
    switch (unit) {
    case 'Y':
        f.month = 1;
        [[fallthrough]];
    case 'M':
        f.day = 1;
        [[fallthrough]];
    case 'D':
        f.hour = 0;
        [[fallthrough]];
    case 'h':
        f.minute = 0;
        [[fallthrough]];
    case 'm':
        f.second = 0;
        [[fallthrough]];
    case 's':
        f.microsecond = 0;
        break;
    default:
        break;
    }
    return ComposeInstantFrom(f, t.scale);
}

Instant NextBoundary(Instant t, char unit)
{
    DecomposedDateFields f = CalendarFieldsOf(t);
    switch (unit) {
    case 'Y':
        SetSignedYear(f, static_cast<std::int64_t>(SignedYear(f)) + 1);
        f.month = 1;
        f.day = 1;
        ClearTimeOfDay(f);
        break;
    case 'M':
        ++f.month;
        f.day = 1;
        ClearTimeOfDay(f);
        break;
    case 'D':
        ++f.day;
        ClearTimeOfDay(f);
        break;
    case 'h':
        ++f.hour;
        f.minute = f.second = f.microsecond = 0;
        break;
    case 'm':
        ++f.minute;
        f.second = f.microsecond = 0;
        break;
    case 's':
        ++f.second;
        f.microsecond = 0;
        break;
    default:
        break;
    }
    // A month 13, a day past the month's end or an hour 24 carries over.
    return ComposeInstantFrom(f, t.scale);
}

void AddYears(Instant& t, int n)
{
    DecomposedDateFields f = CalendarFieldsOf(t);
    SetSignedYear(f, static_cast<std::int64_t>(SignedYear(f)) + n);
    DecomposedDate = f;
    t.value = ComposeInstantFrom(f, t.scale).value;
}

void AddMonths(Instant& t, int n)
{
    DecomposedDateFields f = CalendarFieldsOf(t);
    const std::int64_t months = static_cast<std::int64_t>(f.month) + n;
    const std::int64_t yearsCarried = saturating::FloorDivide(months - 1, 12);
    f.month = static_cast<int>(months - 12 * yearsCarried);
    SetSignedYear(f, SignedYear(f) + yearsCarried);
    DecomposedDate = f;
    t.value = ComposeInstantFrom(f, t.scale).value;
}

int DayOfYear(Instant t)
{
    const DecomposedDateFields f = CalendarFieldsOf(t);
    return static_cast<int>(DayNumberOfInstant(t) - DayNumber(1, SignedYear(f), 1) + 1);
}

double DecimalYear(Instant t)
{
    const int year = SignedYear(CalendarFieldsOf(t));
    const std::int64_t yearStart = DayNumber(1, year, 1);
    const auto daysInYear = std::max(static_cast<double>(DayNumber(1, year + 1, 1) - yearStart), 1.0);
    const double daysGone = static_cast<double>(DayNumberOfInstant(t) - yearStart)
        + static_cast<double>(saturating::FloorModulo(t.value, MicrosecondsPerDay)) / MicrosecondsPerDay;
    return year + daysGone / daysInYear;
}

int CalendarComponent(Instant t, char letter)
{
    const DecomposedDateFields f = CalendarFieldsOf(t);
    switch (letter) {
    case 'D': return f.day;
    case 'M': return f.month;
    case 'h': return f.hour;
    case 'm': return f.minute;
    case 's': return f.second;
    default: return f.year;
    }
}
