// Readable forms of Instants and calendar fields for test expectations.
#pragma once

#include "core/time/calendar.h"

#include <cstdio>
#include <string>

inline std::string FieldsText(const DecomposedDateFields& f)
{
    char text[80];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d.%06d", f.sign * f.year, f.month, f.day, f.hour,
                  f.minute, f.second, f.microsecond);
    return text;
}

// "2000-01-01 12:00:00.000000 TT"
inline std::string InstantText(Instant t)
{
    const char* scale = t.scale == TimeScaleTT ? "TT" : t.scale == TimeScaleUT ? "UT" : t.scale == TimeScaleZT ? "ZT" : "??";
    return FieldsText(CalendarFieldsOf(t)) + " " + scale;
}
