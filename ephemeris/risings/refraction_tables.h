// The tables of the refraction model, written at build time by
// tools/refraction_tables from a ray-traced model of the atmosphere. Zenith
// distances zm are observed, in arc minutes. Each two-dimensional table is
// stored row by row along its first axis.
#pragma once

// Base refraction at 15 C, 1013.25 hPa, 590 nm, dry air, latitude 45,
// sea level: rows {zm, R in arc seconds}, zm 4200 to 5400 by 10.
inline constexpr int RefractionBaseRows = 121;
extern const double RefractionBase[RefractionBaseRows * 2];

// Temperature factor: zm (59 knots, 5100 three times) x T (-30, -10, 10,
// 30 C).
inline constexpr int RefractionTemperatureZenithKnots = 59;
inline constexpr int RefractionTemperatureKnots = 4;
extern const double RefractionTemperatureZenithAxis[RefractionTemperatureZenithKnots];
extern const double RefractionTemperatureAxis[RefractionTemperatureKnots];
extern const double RefractionTemperatureFactors[RefractionTemperatureZenithKnots * RefractionTemperatureKnots];

// Pressure factor: zm (40 knots) x P (50000, 70000, 90000, 110000 Pa).
inline constexpr int RefractionPressureZenithKnots = 40;
inline constexpr int RefractionPressureKnots = 4;
extern const double RefractionPressureZenithAxis[RefractionPressureZenithKnots];
extern const double RefractionPressureAxis[RefractionPressureKnots];
extern const double RefractionPressureFactors[RefractionPressureZenithKnots * RefractionPressureKnots];

// Wavelength factor: lambda (400 to 700 nm by 20) x zm (5100, 5280, 5400).
inline constexpr int RefractionWavelengthKnots = 16;
inline constexpr int RefractionWavelengthZenithKnots = 3;
extern const double RefractionWavelengthAxis[RefractionWavelengthKnots];
extern const double RefractionWavelengthZenithAxis[RefractionWavelengthZenithKnots];
extern const double RefractionWavelengthFactors[RefractionWavelengthKnots * RefractionWavelengthZenithKnots];

// Water-vapour factor: e (0 to 3600 Pa by 200) x zm (4200, 4800, 5100,
// 5280, 5400).
inline constexpr int RefractionVapourKnots = 19;
inline constexpr int RefractionVapourZenithKnots = 5;
extern const double RefractionVapourAxis[RefractionVapourKnots];
extern const double RefractionVapourZenithAxis[RefractionVapourZenithKnots];
extern const double RefractionVapourFactors[RefractionVapourKnots * RefractionVapourZenithKnots];

// Latitude correction (additive to 1): latitude (0 to 70 by 10) x zm (4200,
// 4800, 4920, 5040, 5160, 5220, 5280, 5340, 5400).
inline constexpr int RefractionLatitudeKnots = 8;
inline constexpr int RefractionLatitudeZenithKnots = 9;
extern const double RefractionLatitudeAxis[RefractionLatitudeKnots];
extern const double RefractionLatitudeZenithAxis[RefractionLatitudeZenithKnots];
extern const double RefractionLatitudeCorrections[RefractionLatitudeKnots * RefractionLatitudeZenithKnots];

// Altitude factor: altitude (0 to 5000 m by 500) x zm (4800, 5100, 5280,
// 5400).
inline constexpr int RefractionAltitudeKnots = 11;
inline constexpr int RefractionAltitudeZenithKnots = 4;
extern const double RefractionAltitudeAxis[RefractionAltitudeKnots];
extern const double RefractionAltitudeZenithAxis[RefractionAltitudeZenithKnots];
extern const double RefractionAltitudeFactors[RefractionAltitudeKnots * RefractionAltitudeZenithKnots];
