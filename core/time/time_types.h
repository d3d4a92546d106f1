// The value types in which the program holds moments and spans of time.
#pragma once

#include <cstdint>
#include <vector>

// A span of time in microseconds (steps, dT, offsets).
using Duration = std::int64_t;

// The scale in which an Instant counts: 0 Terrestrial Time, 2 Universal
// Time, 4 zone time of the current station. Odd values never stand in an
// Instant.
using TimeScale = int;
inline constexpr TimeScale TimeScaleTT = 0;
inline constexpr TimeScale TimeScaleUT = 2;
inline constexpr TimeScale TimeScaleZT = 4;

// How a table shows a moment: 0 TT as JD, 1 TT as date, 2 UT as JD, 3 UT as
// date, 4 zone time as JD, 5 zone time as date.
using OutputTimeType = int;
constexpr TimeScale ScaleOfOutputTimeType(OutputTimeType type) { return type & ~1; }
constexpr bool OutputTimeTypeIsDate(OutputTimeType type) { return (type & 1) != 0; }

inline constexpr std::int64_t MicrosecondsPerDay = 86'400'000'000;
inline constexpr std::int64_t MicrosecondsPerHour = 3'600'000'000;
inline constexpr std::int64_t MicrosecondsPerMinute = 60'000'000;
inline constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;
// The value of JD 0.0: values count from JD -0.5, so midnights fall on
// whole multiples of a day.
inline constexpr std::int64_t JD0Microseconds = 43'200'000'000;

// A moment: microseconds since JD -0.5 in the given scale, so
// value = (JD + 0.5) * 86,400,000,000 and value / MicrosecondsPerDay is the
// day number. Never below JD 0 where it is constructed from a JD, composed
// or moved by a Duration.
struct Instant {
    std::int64_t value = JD0Microseconds;
    TimeScale scale = TimeScaleTT;

    friend bool operator==(const Instant&, const Instant&) = default;
};

// A Julian day as the ephemeris library takes it: [0] the integer part
// (days begin at noon), [1] the fraction in [0, 1).
using TwoPartJD = std::vector<double>;

// JD 2451545.0 TT.
inline constexpr Instant J2000Instant{211'813'531'200'000'000, TimeScaleTT};
