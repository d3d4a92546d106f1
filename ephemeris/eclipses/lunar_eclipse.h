// Lunar eclipses by the shadow cone on the sky: the Moon's geocentric
// place relative to the centre of the Earth's shadow (the heliocentric
// direction of the Earth) against the apparent radii of umbra and penumbra,
// enlarged for the Earth's atmosphere by Danjon's or Chauvenet's rule.
#pragma once

#include <array>

// [0] type: 0 none, 1 penumbral, 2 partial, 3 total;
// [1], [2], [3] half-durations of the penumbral, umbral and total phases
//     (days; NaN for a phase that does not occur);
// [4] time from the given instant to the middle of the eclipse (days);
// [5] penumbral and [6] umbral magnitude at the given instant.
// All zero when there is no eclipse.
using LunarEclipseGeometry = std::array<double, 7>;

// The types of [0].
inline constexpr int NoLunarEclipse = 0;
inline constexpr int PenumbralLunarEclipse = 1;
inline constexpr int PartialLunarEclipse = 2;
inline constexpr int TotalLunarEclipse = 3;

// The enlargement rules, as the "DefDanjon" setting holds them: 0 Danjon's
// (the Earth's radius enlarged by 1/85 and reduced by its flattening, once),
// any other value Chauvenet's (the shadow enlarged by 1/50).
inline constexpr int DanjonCorrection = 0;
inline constexpr int ChauvenetCorrection = 1;

// The eclipse around the instant (a JD in TT, near a full Moon) under the
// given rule; no eclipse when a position cannot be computed.
LunarEclipseGeometry LunarEclipseAt(double jdTT, int correction);
// The same under the current "DefDanjon" setting.
LunarEclipseGeometry LunarEclipseAt(double jdTT);

// The position angle (degrees, [0, 360)) of the point of the Moon's limb
// nearest the shadow's centre, measured from the north through the east.
double MoonPositionAngle(double jdTT);

// "Penumbral", "Partial", "Total"; "" for no eclipse.
const char* LunarEclipseTypeName(int type);
