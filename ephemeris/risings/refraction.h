// Astronomical refraction from a tabulated model: a base refraction for
// standard conditions times correction factors read from two-dimensional
// tables, for the observed zenith distance and six atmosphere and site
// values.
#pragma once

// The conditions in use (process-wide; the "Atmosphere and Refraction"
// dialog sets them, the navigation table reads them).
struct RefractionConditionValues {
    double temperature = 15.0;   // degrees C
    double pressure = 1013.25;   // hPa
    double wavelength = 590.0;   // nm
    double latitude = 45.0;      // degrees
    double waterVapour = 0.0;    // Pa
    double altitude = 0.0;       // metres
};
extern RefractionConditionValues RefractionConditions;

// Bilinear interpolation in a table stored row by row along its first axis
// (entry [i][j] at i * size2 + j): the cell below the first knot is the
// first, at or above the last knot the last, else the one whose lower knot
// is at or below the value; outside the axes it extrapolates linearly.
double TableLookup2D(const double* table, double x, double y, int size1, int size2, const double* axis1,
                     const double* axis2);

// Refraction in arc seconds at the observed zenith distance z (degrees), for
// temperature (C), pressure (hPa), wavelength (nm), water-vapour pressure
// (Pa), latitude (degrees, north positive; a southern one refracts as the
// northern one of the same size) and altitude (m). At 90 degrees and beyond
// the horizon's value.
double RefractionAngle(double z, double temperature, double pressure, double wavelength, double waterVapour,
                       double latitude, double altitude);

// The values of a temperature (C) or a pressure (hPa) the model accepts:
// above -100 C, above 0 hPa.
bool IsValidRefractionTemperature(double temperature);
bool IsValidRefractionPressure(double pressure);
// A wavelength (nm) the model has a refraction for: at least 100 nm, the
// shortest its dispersion formula is taken at (palRefro's own limit).
bool IsValidRefractionWavelength(double wavelength);

// The highest conditions the dialog takes: the model extrapolates beyond
// its tables, so these are the bounds of an atmosphere, not the tables'.
inline constexpr double HighestRefractionTemperature = 60.0;   // C
inline constexpr double HighestRefractionPressure = 1200.0;    // hPa
inline constexpr double LongestRefractionWavelength = 20000.0; // nm

// A value in hundredths as the settings store it, truncated toward zero
// from its shortest decimal form (8.2 gives 820, -20.4 gives -2040).
int Hundredths(double value);
