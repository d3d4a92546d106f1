// Julian days and spans of days as Instants and Durations.
//
// A double JD near the present resolves only about 40 microseconds, so the
// conversions go through the shortest decimal form of the double: a JD typed
// as 2451545.01 becomes exactly 0.01 day (864,000,000 microseconds) past
// noon, and that Instant converts back to the double nearest 2451545.01.
#pragma once

#include "core/time/time_types.h"

// A span of `days` days, rounded to the nearest microsecond (of the shortest
// decimal form of the double). NaN gives 0; spans beyond the 64-bit range
// saturate.
Duration DurationFromDays(double days);
inline Duration SetDurationDays(double days) { return DurationFromDays(days); }

// ((|days| * 24 + |hours|) * 60 + |minutes|) minutes plus |seconds| rounded
// to the nearest microsecond (ties to even), negated when any part is
// negative: one negative part makes the whole span negative.
Duration DurationFromParts(int days, int hours, int minutes, double seconds);

// The Instant of a JD in the given scale, raised to JD 0 when lower.
Instant InstantFromJD(TimeScale scale, double jd);
inline Instant InstantFromJDKeepCache(TimeScale scale, double jd) { return InstantFromJD(scale, jd); }

// The JD of an Instant in its own scale: the double nearest the exact
// count of microseconds.
double InstantToJD(Instant t);

// The two-part JD of an Instant in its own scale, without conversion.
TwoPartJD SplitJD(Instant t);
