// The Sun relative to the solar-system barycentre.
#pragma once

namespace ephemlib::analytic {

// Sun minus barycentre, J2000 equator, AU and AU/day, at the TDB Julian day
// jd1 + jd2. From 1900 to 2100 it is ERFA's eraEpv00 (the barycentric
// minus the heliocentric Earth); outside, the mass-weighted sum of the
// planets of VSOP87 (the Earth with the Moon's mass) and, when
// `plutoHeliocentric` is not null, Pluto.
void SunBarycentreState(double jd1, double jd2, double st[6],
                        const double* plutoHeliocentric = nullptr);

// The mass-weighted sum alone, at `days` TDB days from JD 2451545.0.
void SunBarycentreFromPlanets(double days, double st[6], const double* plutoHeliocentric);

} // namespace ephemlib::analytic
