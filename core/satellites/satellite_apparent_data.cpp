#include "core/satellites/satellite_apparent_data.h"

#include "core/math/units.h"

#include "core/engine/engine_results.h"
#include "core/engine/position_engine.h"
#include "core/satellites/satellite_magnitude.h"
#include "core/math/state_vector.h"

#include <cmath>

namespace {

// Raised by 2 pi when not positive: (0, 2 pi].
double PositiveAngle(double angle)
{
    return angle > 0.0 ? angle : angle + TwoPi;
}

struct Direction {
    double longitude;
    double latitude;
    double distance;
};

Direction DirectionOf(const double s[8])
{
    const double distance = VectorLength3(s);
    return {PositiveAngle(std::atan2(s[1], s[0])), std::asin(s[2] / distance), distance};
}

} // namespace

bool SatelliteApparentData(BodyId id, const char code[4], double out[8], const Instant& t)
{
    ClearStateVector(out);
    double satellite[8], planet[8];
    if (ComputeBodyState(t, id, EarthId, code, satellite) || ComputeBodyState(t, PlanetOfBody(id), EarthId, code, planet))
        return true;

    const Direction s = DirectionOf(satellite);
    const Direction p = DirectionOf(planet);
    const double dLambda = s.longitude - p.longitude;
    const double cosBs = std::cos(s.latitude), sinBs = std::sin(s.latitude);
    const double cosBp = std::cos(p.latitude), sinBp = std::sin(p.latitude);
    const double sinDl = std::sin(dLambda), cosDl = std::cos(dLambda);

    const double d = cosBs * cosBp * cosDl + sinBs * sinBp;
    const double xi = cosBs * sinDl / d;
    const double eta = (cosBp * sinBs - cosBs * sinBp * cosDl) / d;
    double data[5];
    data[0] = xi;
    data[1] = eta;
    // The standard coordinates taken back to the sphere exactly: the
    // differences of longitude and latitude from the planet's, however far
    // the satellite lies from it.
    const double towardPole = cosBp - eta * sinBp;
    data[2] = std::atan2(xi, towardPole);
    data[3] = std::atan((eta * cosBp + sinBp) / std::hypot(xi, towardPole)) - p.latitude;
    data[4] = 2.0 * std::asin(std::sqrt((1.0 - std::cos(s.latitude - p.latitude) + (1.0 - cosDl) * cosBp * cosBs) / 2.0));
    for (int k = 0; k < 5; ++k)
        out[k] = data[k] * ArcsecondsPerRadian;

    out[5] = PlanetOfBody(id) == JupiterId
                 ? SatelliteMagnitude(BodySunDistance, s.distance, CentreSunDistance, SatelliteNumber(id) - 1)
                 : 5.0 * std::log10(s.distance * BodySunDistance) + SatelliteAbsoluteMagnitude(id);
    out[6] = s.distance > p.distance ? 1.0 : -1.0;
    out[7] = PositiveAngle(std::atan2(cosBs * sinDl, cosBp * sinBs - cosBs * sinBp * cosDl)) * DegreesPerRadian;
    return false;
}
