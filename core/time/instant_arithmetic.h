// Moving Instants by spans of time. The scale is left untouched and every
// move down stops at JD 0.
#pragma once

#include "core/time/time_types.h"

void AddDuration(Instant& t, Duration span);
void SubtractDuration(Instant& t, Duration span);
// t + span as a new Instant; t is unchanged.
Instant InstantPlusDuration(const Instant& t, Duration span);

// One day later / earlier, in place.
Instant& NextDay(Instant& t);
Instant& PreviousDay(Instant& t);
// Returns t as it was, then moves it one day on.
Instant PostIncrementDay(Instant& t);

// Sets the time of day of t's day, rounded to the microsecond. An Instant a
// few microseconds short of midnight counts as the following day.
void SetTimeOfDay(Instant& t, int hour, int minute, double second);
