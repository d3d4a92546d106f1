#include "core/satellites/satellite_magnitude.h"

#include "core/math/units.h"

#include "core/satellites/satellite_state.h"

#include <algorithm>
#include <cmath>

namespace {

// V(1, 0) by 8 x (planet id / 100) + satellite number.
constexpr int kTableSize = 8 * 7 + 6;
constexpr double kNone = 0.0;
constexpr double kAbsoluteMagnitudes[kTableSize] = {
    // 0-32: no satellites
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    kNone,
    // 33-34 Phobos, Deimos
    11.8, 12.89,
    kNone, kNone, kNone, kNone, kNone, kNone,
    // 41-48 Io, Europa, Ganymede, Callisto, Himalia, Elara, Pasiphae, Sinope
    -1.68, -1.41, -2.09, -1.05, 8.14, 10.07, 10.33, 11.6,
    // 49-56 Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion, Iapetus
    3.3, 2.1, 0.6, 0.8, 0.1, -1.28, 4.63, 1.5,
    // 57-61 Miranda, Ariel, Umbriel, Titania, Oberon (in the numbering of
    // the library's Uranus theory)
    3.6, 1.45, 2.1, 1.02, 1.23,
};

// Phase terms of the Galilean satellites, a alpha + b alpha^2 (degrees),
// as the Explanatory Supplement to the Astronomical Almanac gives them.
// Ganymede's linear term is the published 0.0323: 0.323 made it 1.5 to 3.5
// magnitudes too faint, fainter than Io and Europa.
struct PhaseTerm {
    double linear;
    double quadratic;
};
constexpr PhaseTerm kGalileanPhase[4] = {
    {0.046, -0.001},    // Io
    {0.0312, -0.00125}, // Europa
    {0.0323, -0.00066}, // Ganymede
    {0.078, -0.00274},  // Callisto
};

} // namespace

double SatelliteAbsoluteMagnitude(BodyId id)
{
    if (!HasSatelliteTheory(id))
        return 0.0;
    return kAbsoluteMagnitudes[8 * (PlanetOfBody(id) / 100) + SatelliteNumber(id)];
}

double SatelliteMagnitude(double r, double delta, double sunDistance, int k)
{
    if (k < 0 || k > 7)
        return 0.0;
    double magnitude = 5.0 * std::log10(r * delta) + SatelliteAbsoluteMagnitude(JupiterId + k + 1);
    if (k < 4) {
        // Rounding may carry the cosine just past 1 at opposition.
        const double cosine = std::clamp((r * r + delta * delta - sunDistance * sunDistance) / (2.0 * r * delta), -1.0, 1.0);
        const double alpha = std::acos(cosine) * DegreesPerRadian;
        magnitude += kGalileanPhase[k].linear * alpha + kGalileanPhase[k].quadratic * alpha * alpha;
    }
    return magnitude;
}
