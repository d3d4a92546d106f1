// Which source the position engine takes the planets, the Moon and the
// barycentres from: true (at start) the ephemeris library's analytic
// theories, false the open JPL file. The JPL import dialog switches it.
#pragma once

#include "core/time/time_types.h"

#include <string>

extern bool UseAnalyticTheory;

// The JPL file's name as worksheet titles show it while the file is in use;
// the JPL import dialog sets it when it accepts a file.
extern std::string JplFileName;

// The span of TT Julian days (both ends included) that the analytic
// theories serve: from JD 0 (-4712/01/01) to the end of 8000/12/31, that
// is 8001/01/01 0h, so that the whole of the span's last day and the
// yearly tables of 8000 are computed. Past AD 8000 the secular terms of
// VSOP87 take over; outside the span the engine's answer for every body of
// the theories is void.
inline constexpr double AnalyticTheoryFirstJd = 0.0;
inline constexpr double AnalyticTheoryLastDayJd = 4643364.5; // 8000/12/31, the last day named
inline constexpr double AnalyticTheoryLastJd = AnalyticTheoryLastDayJd + 1.0; // 8001/01/01 0h

// True when the TT instant lies inside the span of the analytic theories,
// to the microsecond.
constexpr bool IsWithinAnalyticTheorySpan(const Instant& tt)
{
    constexpr std::int64_t last = static_cast<std::int64_t>(AnalyticTheoryLastJd + 0.5) * MicrosecondsPerDay;
    return tt.value >= JD0Microseconds && tt.value <= last;
}

// The same for a TT Julian day.
constexpr bool IsWithinAnalyticTheorySpan(double jdTT)
{
    return jdTT >= AnalyticTheoryFirstJd && jdTT <= AnalyticTheoryLastJd;
}
