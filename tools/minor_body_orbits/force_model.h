// Gravitational acceleration of a massless body in the solar system of the
// analytic theories: the Sun, the eight planets (the Earth and the Moon
// apart), all referred to the solar-system barycentre, DE405 masses.
#pragma once

namespace minor_body_orbits {

// The barycentric Sun at TDB day `days` from J2000 (AU), from the same
// mass-weighted planets the force uses.
void BarycentricSun(double days, double sun[3]);

// Barycentric acceleration (AU/day^2) at barycentric position x.
void Acceleration(double days, const double x[3], double a[3]);

} // namespace minor_body_orbits
