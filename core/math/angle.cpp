#include "core/math/angle.h"

#include "core/math/units.h"

#include <cmath>
#include <limits>

DecomposedAngleRecord DecomposedAngle;

Angle AngleFromDecimal(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double largestDegrees =
        static_cast<double>(std::numeric_limits<Angle>::max() / AngleUnitsPerDegree);
    if (std::fabs(x) >= largestDegrees)
        return x < 0 ? -std::numeric_limits<Angle>::max() : std::numeric_limits<Angle>::max();
    const double whole = std::trunc(x);
    const double fraction = x - whole;
    return static_cast<Angle>(whole) * AngleUnitsPerDegree
         + static_cast<Angle>(fraction * static_cast<double>(AngleUnitsPerDegree));
}

double AngleToDecimal(Angle angle)
{
    return static_cast<double>(angle) * 2.7777777777777777e-10;
}

double DegToRad(double degrees)
{
    return degrees * RadiansPerDegree;
}

double RadiansInFullTurn(double radians)
{
    radians = std::fmod(radians, TwoPi);
    return radians <= 0.0 ? radians + TwoPi : radians;
}

void DecomposeAngle(Angle angle)
{
    DecomposedAngle.sign = angle < 0 ? -1 : 1;
    // The magnitude as unsigned, so that the most negative value works too.
    const std::uint64_t magnitude =
        angle < 0 ? 0 - static_cast<std::uint64_t>(angle) : static_cast<std::uint64_t>(angle);
    const std::uint64_t perDegree = AngleUnitsPerDegree;
    DecomposedAngle.degrees = static_cast<std::int64_t>(magnitude / perDegree);
    std::uint64_t rest = magnitude % perDegree;
    DecomposedAngle.minutes = static_cast<int>(rest / 60'000'000);
    rest %= 60'000'000;
    DecomposedAngle.seconds = static_cast<int>(rest / 1'000'000);
    DecomposedAngle.microseconds = static_cast<int>(rest % 1'000'000);
}

Angle AngleFromDecomposed()
{
    const DecomposedAngleRecord& d = DecomposedAngle;
    const Angle magnitude =
        ((d.degrees * 60 + d.minutes) * 60 + d.seconds) * 1'000'000 + d.microseconds;
    return d.sign < 0 ? -magnitude : magnitude;
}
