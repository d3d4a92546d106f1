#include "ephemeris/physical/hg_magnitude.h"

#include <algorithm>
#include <cmath>

double HgMagnitude(double cosPhase, double r, double delta, double H, double G)
{
    const double phase = std::acos(std::clamp(cosPhase, -1.0, 1.0));
    const double halfTan = std::tan(phase / 2.0);
    const double phi1 = std::exp(-3.33 * std::pow(halfTan, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(halfTan, 1.22));
    return H + 5.0 * std::log10(r * delta) - 2.5 * std::log10((1.0 - G) * phi1 + G * phi2);
}
