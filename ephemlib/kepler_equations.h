// Kepler's equation for the three kinds of conic, solved for the true
// anomaly, and the reverse.
#pragma once

namespace ephemlib {

// Eccentricities this close to 1 are parabolas: the element a then holds
// the perihelion distance and the mean anomaly is that of Barker's equation.
inline constexpr double kParabolicTolerance = 1e-12;

inline bool IsParabolic(double e) { return e > 1.0 - kParabolicTolerance && e < 1.0 + kParabolicTolerance; }

// Mean anomaly of the true anomaly nu: M = E - e sin E (e < 1, in [0, 2 pi)),
// D + D^3 / 3 with D = tan(nu / 2) (parabola), e sinh H - H (e > 1).
double MeanAnomalyOfTrue(double e, double nu);

// The true anomaly of a mean anomaly; false when the solution does not
// settle (it always does for finite input).
bool TrueAnomalyOfMean(double e, double meanAnomaly, double& nu);

} // namespace ephemlib
