// Calendar dates of Instants: Julian calendar up to 1582-10-04, Gregorian
// from 1582-10-15, astronomical year numbering (year 0 = 1 BC).
#pragma once

#include "core/time/time_types.h"

#include <cstdint>

// A calendar date and time of day, or the parts of a Duration.
struct DecomposedDateFields {
    int sign = 1;       // +1, or -1 for a negative year or a negative Duration
    int year = 0;       // absolute value
    int month = 0;      // 1..12
    int day = 0;        // day of the month; for a Duration the whole days
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    friend bool operator==(const DecomposedDateFields&, const DecomposedDateFields&) = default;
};

// The shared scratch record: DecomposeInstant and DecomposeDuration write
// it, their callers read it right after the call, and ComposeInstant reads
// it back. Nothing may be assumed about it across another call.
extern DecomposedDateFields DecomposedDate;

// The day number (the day that begins at JD n - 0.5) of a calendar date;
// 0 for dates before -4712-01-01. Months outside 1..12 and days past the
// month's end carry into the neighbouring months and years.
std::int64_t DayNumber(int month, int year, int day);

// The calendar fields of an Instant (its scale is not looked at) and the
// parts of a Duration, without touching DecomposedDate.
DecomposedDateFields CalendarFieldsOf(Instant t);
DecomposedDateFields DurationFieldsOf(Duration span);
// The Instant of calendar fields, raised to JD 0 when lower.
Instant ComposeInstantFrom(const DecomposedDateFields& fields, TimeScale scale = TimeScaleTT);

// Fill DecomposedDate.
void DecomposeInstant(Instant t);
void DecomposeDuration(Duration span);
// The Instant of DecomposedDate, raised to JD 0 when lower.
Instant ComposeInstant(TimeScale scale = TimeScaleTT);

// The Instant of a calendar date and time; not clamped.
Instant InstantFromCalendar(int year, int month, int day, int hour, int minute, double second, TimeScale scale);

// The system clock's broken-down time (UT).
struct SystemTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};
Instant InstantFromSystemTime(const SystemTime& time);

// 0 Sunday .. 6 Saturday.
int Weekday(Instant t);
std::int64_t DayNumberOfInstant(Instant t);

// The start of the year 'Y', month 'M', day 'D', hour 'h', minute 'm' or
// second 's' that holds t, and the start of the next one; the result has
// the scale of t.
Instant TruncateInstant(Instant t, char unit);
Instant NextBoundary(Instant t, char unit);

// Calendar years and months later (n < 0: earlier), keeping the day and the
// time of day: a day beyond the target month's end runs into the next month
// (31 January plus one month is 2 or 3 March). Leave the new fields in
// DecomposedDate.
void AddYears(Instant& t, int n);
void AddMonths(Instant& t, int n);

// 1 for 1 January.
int DayOfYear(Instant t);
// The signed year plus the part of it gone: the days since 1 January 0h,
// the time of day included, over the days of that year (355 in 1582).
double DecimalYear(Instant t);
// 'D' day, 'M' month, 'h' hour, 'm' minute, 's' second; any other letter
// the year (absolute value).
int CalendarComponent(Instant t, char letter);
