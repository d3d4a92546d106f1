#include "ephemeris/phenomena/event_magnitude.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/physical/hg_magnitude.h"
#include "ephemeris/physical/planet_physical.h"

#include "core/bodies/body_id.h"
#include "core/engine/minor_planet_states.h"
#include "core/math/units.h"
#include "core/time/julian_day.h"

#include <algorithm>
#include <cmath>

namespace {

struct HG {
    double H, G;
};
// Ceres, Pallas, Juno, Vesta.
constexpr HG LargestAsteroids[4] = {{3.34, 0.12}, {4.13, 0.11}, {5.33, 0.32}, {3.20, 0.32}};

}  // namespace

double EventMagnitude(const double P[8], const double S[8], double jd)
{
    const double toSun[3] = {S[0] - P[0], S[1] - P[1], S[2] - P[2]};
    const double r = std::sqrt(toSun[0] * toSun[0] + toSun[1] * toSun[1] + toSun[2] * toSun[2]);
    const double D = std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]);
    const double cosPhase =
        std::clamp(-(toSun[0] * P[0] + toSun[1] * P[1] + toSun[2] * P[2]) / (r * D), -1.0, 1.0);

    const BodyId body = PhenomenaBody;
    if (body >= CeresId && body <= VestaId && body % 100 == 0) {
        const HG& hg = LargestAsteroids[(body - CeresId) / 100];
        return HgMagnitude(cosPhase, r, D, hg.H, hg.G);
    }
    if (IsLoadedMinorPlanet(body)) {
        const std::optional<MinorPlanetPhotometry> p = LoadedMinorPlanetPhotometry(LoadedMinorPlanetIndex(body));
        return p ? HgMagnitude(cosPhase, r, D, p->H, p->G) : 0.0;
    }
    // The ids of Mercury .. Pluto and their satellites.
    if (body < MercuryId || body >= CeresId)
        return 0.0;
    double magnitude = PlanetMagnitude(body, std::acos(cosPhase) * DegreesPerRadian, r * D);
    if (body == SaturnId)
        magnitude += SaturnRingMagnitudeTerm(InstantFromJD(TimeScaleTT, jd));
    return magnitude;
}
