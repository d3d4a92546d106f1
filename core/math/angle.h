// The Angle value type: a signed count of millionths of a second of arc
// (or of a second of time where it holds hours).
#pragma once

#include <cstdint>

using Angle = std::int64_t;

inline constexpr std::int64_t AngleUnitsPerDegree = 3'600'000'000;

// An angle split into fields, all magnitudes but the sign.
struct DecomposedAngleRecord {
    int sign = 1;              // -1 for a negative angle, else +1
    std::int64_t degrees = 0;  // or hours
    int minutes = 0;
    int seconds = 0;
    int microseconds = 0;
};

// The process-wide scratch record that DecomposeAngle and ParseAngle write;
// callers read it right after the call.
extern DecomposedAngleRecord DecomposedAngle;

// Whole units of x (toward zero) plus the fraction, each truncated toward
// zero to a millionth of a second. Degrees beyond the range of an Angle
// (about 2.5e9) give the largest Angle of their sign; NaN gives 0.
Angle AngleFromDecimal(double x);
inline Angle SetAngleDecimal(double x) { return AngleFromDecimal(x); }

// Degrees (or hours) as a double.
double AngleToDecimal(Angle angle);

double DegToRad(double degrees);

// An angle in radians brought into (0, 2 pi]: a whole turn stays a whole turn,
// 0 becomes 2 pi.
double RadiansInFullTurn(double radians);

// Fills DecomposedAngle from the magnitude of angle and its sign.
void DecomposeAngle(Angle angle);

// ((degrees * 60 + minutes) * 60 + seconds) * 1,000,000 + microseconds,
// times sign, from DecomposedAngle.
Angle AngleFromDecomposed();
