// Angle and unit constants shared by the computing core and the shell.
// Include it from .cpp files only.
#pragma once

inline constexpr double Pi = 3.141592653589793;
inline constexpr double TwoPi = 6.283185307179586;
inline constexpr double DegreesPerRadian = 57.29577951308232;
inline constexpr double RadiansPerDegree = 0.017453292519943295;
inline constexpr double HoursPerRadian = 3.819718634205488;
inline constexpr double RadiansPerHour = 0.2617993877991494;
inline constexpr double ArcsecondsPerRadian = 206264.80624709636;
inline constexpr double SecondsPerDay = 86400.0;
