// The terms of the IAU 2000A nutation series (Mathews, Herring & Buffett
// 2002; IERS Conventions 2003, ch. 5), one column per argument multiplier
// and per coefficient; coefficients in units of 0.1 microarcsecond (and per
// Julian century for the rates). Generated at build time by
// tools/nutation_table.cpp; the columns are padded with terms of zero
// amplitude to whole groups of the kernel's lanes.
#pragma once

namespace ephemlib::nutation2000a {

inline constexpr int kLuniSolarTermCount = 678;
inline constexpr int kPlanetaryTermCount = 687;
inline constexpr int kLuniSolarColumnLength = 680;
inline constexpr int kPlanetaryColumnLength = 688;

// Luni-solar terms: the argument's multipliers of l, l', F, D and Om; in
// longitude (SinPsi + SinPsiRate t) sin + CosPsi cos, in obliquity
// (CosEps + CosEpsRate t) cos + SinEps sin.
extern const double kLuniSolarL[kLuniSolarColumnLength];
extern const double kLuniSolarLPrime[kLuniSolarColumnLength];
extern const double kLuniSolarF[kLuniSolarColumnLength];
extern const double kLuniSolarD[kLuniSolarColumnLength];
extern const double kLuniSolarOmega[kLuniSolarColumnLength];
extern const double kLuniSolarSinPsi[kLuniSolarColumnLength];
extern const double kLuniSolarSinPsiRate[kLuniSolarColumnLength];
extern const double kLuniSolarCosPsi[kLuniSolarColumnLength];
extern const double kLuniSolarCosEps[kLuniSolarColumnLength];
extern const double kLuniSolarCosEpsRate[kLuniSolarColumnLength];
extern const double kLuniSolarSinEps[kLuniSolarColumnLength];

// Planetary terms: the multipliers of l, F, D, Om, the mean longitudes of
// Mercury to Neptune and the general precession pA; in longitude
// SinPsi sin + CosPsi cos, in obliquity SinEps sin + CosEps cos.
extern const double kPlanetaryL[kPlanetaryColumnLength];
extern const double kPlanetaryF[kPlanetaryColumnLength];
extern const double kPlanetaryD[kPlanetaryColumnLength];
extern const double kPlanetaryOmega[kPlanetaryColumnLength];
extern const double kPlanetaryMercury[kPlanetaryColumnLength];
extern const double kPlanetaryVenus[kPlanetaryColumnLength];
extern const double kPlanetaryEarth[kPlanetaryColumnLength];
extern const double kPlanetaryMars[kPlanetaryColumnLength];
extern const double kPlanetaryJupiter[kPlanetaryColumnLength];
extern const double kPlanetarySaturn[kPlanetaryColumnLength];
extern const double kPlanetaryUranus[kPlanetaryColumnLength];
extern const double kPlanetaryNeptune[kPlanetaryColumnLength];
extern const double kPlanetaryPrecession[kPlanetaryColumnLength];
extern const double kPlanetarySinPsi[kPlanetaryColumnLength];
extern const double kPlanetaryCosPsi[kPlanetaryColumnLength];
extern const double kPlanetarySinEps[kPlanetaryColumnLength];
extern const double kPlanetaryCosEps[kPlanetaryColumnLength];

} // namespace ephemlib::nutation2000a
