// The constants of the solar eclipse computations: the Earth's figure, the
// lunar and solar radii, the units and rates that turn Besselian elements
// into places on the Earth.
#pragma once

namespace eclipse {

// Square of the Earth's eccentricity.
inline constexpr double EarthEccentricity2 = 0.006694385;
// Polar / equatorial axis ratio sqrt(1 - e^2).
inline constexpr double AxisRatio = 0.9966471868218963;
// The same ratio as the limit points of the central path carry it.
inline constexpr double AxisRatioPath = 0.99664719;
// The same ratio as the observer's place is reduced with.
inline constexpr double AxisRatioObserver = 0.9966471868221031;
// 1 / sqrt(1 - e^2): tangent of a reduced latitude to that of a geodetic one.
inline constexpr double InverseAxisRatio = 1.0033640923512712;
// Lunar radius in Earth radii.
inline constexpr double MoonRadius = 0.2725076;
// Solar radius plus and minus the lunar radius, AU.
inline constexpr double SunPlusMoonRadius = 0.00466401916938094;
inline constexpr double SunMinusMoonRadius = 0.004640782319543088;
// The astronomical unit and the metre in Earth radii (Earth radius 6,378,140 m).
inline constexpr double EarthRadiiPerAU = 23454.792936079;
inline constexpr double EarthRadiiPerMetre = 1.5678552054360676e-7;
// The Earth's sidereal rotation rate, radians per hour; mu' = this - a'.
inline constexpr double SiderealRatePerHour = 0.26251617079;
// Degrees of hour angle per second of dT, and the rounded form the point
// functions of the shadow's outline use.
inline constexpr double HourAnglePerDeltaTSecond = 0.0041780746222917;
inline constexpr double HourAnglePerDeltaTSecondPoints = 0.00417807;
// The shift of the Moon's declination (radians) taken off before the
// elements are formed.
inline constexpr double MoonDeclinationShift = 2.90888e-6;
// An axis closer than this to the Earth's centre (Earth radii) makes a
// central eclipse.
inline constexpr double CentralLimit = 0.997;

inline constexpr double Pi = 3.141592653589793;
inline constexpr double TwoPi = 6.283185307179586;
inline constexpr double DegreesPerRadian = 57.29577951308232;
inline constexpr double RadiansPerDegree = 0.017453292519943295;

} // namespace eclipse
