#include "ephemlib/analytic/sun_barycentre.h"

#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/solar_system_constants.h"
#include "ephemlib/analytic/vsop87.h"

#include <erfa.h>

namespace ephemlib::analytic {

void SunBarycentreFromPlanets(double days, double st[6], const double* plutoHeliocentric)
{
    double weighted[6] = {0, 0, 0, 0, 0, 0};
    double massSum = 1.0; // in solar masses
    for (int p = 1; p <= kVsopPlanetCount; ++p) {
        double planet[6];
        Vsop87State(p, days, planet);
        if (p == 3) {
            // The Earth-Moon barycentre carries the pair's mass.
            double moon[6];
            ElpMoonState(days, moon);
            for (int k = 0; k < 6; ++k)
                planet[k] += moon[k] / kAuKm / (1.0 + kEarthMoonMassRatio);
        }
        const double mass = 1.0 / kSunOverPlanetMass[p - 1];
        for (int k = 0; k < 6; ++k) weighted[k] += mass * planet[k];
        massSum += mass;
    }
    if (plutoHeliocentric) {
        const double mass = 1.0 / kSunOverPlanetMass[8];
        for (int k = 0; k < 6; ++k) weighted[k] += mass * plutoHeliocentric[k];
        massSum += mass;
    }
    for (int k = 0; k < 6; ++k) st[k] = -weighted[k] / massSum;
}

void SunBarycentreState(double jd1, double jd2, double st[6], const double* plutoHeliocentric)
{
    double heliocentric[2][3], barycentric[2][3];
    if (eraEpv00(jd1, jd2, heliocentric, barycentric) == 0) {
        for (int k = 0; k < 3; ++k) {
            st[k] = barycentric[0][k] - heliocentric[0][k];
            st[k + 3] = barycentric[1][k] - heliocentric[1][k];
        }
        return;
    }
    SunBarycentreFromPlanets((jd1 - 2451545.0) + jd2, st, plutoHeliocentric);
}

} // namespace ephemlib::analytic
