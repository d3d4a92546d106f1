// The Moon's physical ephemeris (librations, position angle of the axis,
// parallax, semidiameter, light time, parallactic angle) and its
// illumination (lunation, age, illuminated fraction, phase angle,
// elongation, bright limb, the Sun's selenographic place).
#pragma once

#include "core/time/time_types.h"

#include <array>

enum MoonDataType : int {
    MoonDataGeocentric = 0,
    MoonDataTopocentric = 1,   // from the current station
    MoonDataSunSelenographic = 2,  // the selenographic place of the Sun
};

// Libration in longitude and in latitude and position angle of the axis
// (degrees). For MoonDataSunSelenographic the first two are the Sun's
// selenographic longitude (l0 - 180 degrees) and latitude.
struct MoonOrientation {
    double librationLongitude = 0.0;
    double librationLatitude = 0.0;
    double axisPositionAngle = 0.0;
};

// Parallax and semidiameter (degrees), light time (seconds), parallactic
// angle (degrees, topocentric only).
struct MoonApparentSize {
    double parallax = 0.0;
    double semidiameter = 0.0;
    double lightTime = 0.0;
    double parallacticAngle = 0.0;
};

// The Moon at t (any scale), of the given type; size may be null and is
// not filled for MoonDataSunSelenographic. True when the position engine has
// no position (the outputs are then left as they were).
[[nodiscard]] bool MoonPhysicalData(Instant t, MoonOrientation& angles, int type, MoonApparentSize* size);

// [0] lunation number, [1] age (days), [2] illuminated fraction, [3] phase
// angle (degrees), [4] elongation (degrees, negative for a Moon west of the
// Sun), [5] position angle of the bright limb (degrees, [0, 360)), [6] the
// Sun's selenographic longitude (degrees, [0, 360)), [7] its latitude.
using MoonIllumination = std::array<double, 8>;

// True when the position engine has no position (out left as it was).
[[nodiscard]] bool MoonAgeAndLunation(Instant t, MoonIllumination& out);
