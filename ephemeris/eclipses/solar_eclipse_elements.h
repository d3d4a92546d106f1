// The Besselian elements of an eclipse as Chebyshev series over a window of
// 0.4 day, and their evaluation.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

// Fits the elements over [jd - 0.2, jd + 0.2] (t0, t1, coefficients,
// rateCoefficients) from their values at seven Chebyshev nodes. True when
// a position request fails; the eclipse then holds no fit.
[[nodiscard]] bool FitSolarEclipseElements(SolarEclipse& eclipse, double jdTT);

// The first n elements at t into eclipse.elements. True, and nothing
// evaluated (the vector keeps its values), when t lies outside [t0, t1].
[[nodiscard]] bool EvaluateElements(SolarEclipse& eclipse, int n, double t);

// The rates per hour of the first n elements at t into eclipse.rates; true,
// and nothing evaluated, outside [t0, t1].
[[nodiscard]] bool EvaluateElementRates(SolarEclipse& eclipse, int n, double t);
