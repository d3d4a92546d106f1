/*
 * Maps places onto the Mollweide ellipse and back around a movable centre. A place becomes a unit
 * vector, which is rotated about Z by the centre longitude and about Y by the stored centre
 * latitude, so the centre lands at (0, 0). It is then projected. MollweideUnproject undoes these
 * steps with negated angles in reverse order. SetMapCentre writes the shared centre values, and
 * every later projection uses whatever centre was set last.
 */
#include "ephemeris/eclipses/eclipse_mollweide.h"

#include "ephemeris/eclipses/eclipse_map_centre.h"

#include "core/math/rotations.h"
#include "core/math/angle.h"
#include "core/math/units.h"

#include <algorithm>
#include <cmath>

namespace {

// 2 sqrt(2) / pi and sqrt(2), times the radius 400.
constexpr double XScale = 360.12652646284243;
constexpr double YScale = 565.6854249492379;

} // namespace

void RotateIntoMapFrame(double latitude, double longitude, double& lambda, double& phi)
{
    double v[3] = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                   std::sin(latitude)};
    RotateAboutAxis(MapCentreLongitude, 'Z', v);
    RotateAboutAxis(MapCentreLatitude, 'Y', v);
    lambda = RadiansInFullTurn(std::atan2(v[1], v[0]));
    if (lambda > Pi)
        lambda -= TwoPi;
    // Normalising by the length and clamping keep asin within its domain when rounding leaves the
    // vector slightly off unit length.
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    phi = std::asin(std::clamp(v[2] / r, -1.0, 1.0));
}

EclipseMapPoint MollweidePoint(double lambda, double phi)
{
    double theta = phi;
    // At a pole, theta already equals phi, so the Newton loop is skipped. The loop also stops if
    // its derivative 2 + 2 cos 2θ reaches zero.
    if (std::fabs(phi) != Pi / 2)
        for (int i = 0; i < 5; ++i) {
            const double denominator = 2.0 * (std::cos(2.0 * theta) + 1.0);
            if (denominator == 0.0)
                break;
            // Newton step on 2θ + sin 2θ = π sin φ, starting from θ = φ, five times at most.
            theta -= (2.0 * theta + std::sin(2.0 * theta) - Pi * std::sin(phi)) / denominator;
        }
    // Truncates toward zero; for example, lambda = pi and phi = 0 give theta = 0 and x = 1131.
    return {static_cast<int>(std::cos(theta) * lambda * XScale), static_cast<int>(std::sin(theta) * YScale)};
}

EclipseMapPoint MollweideProject(double latitude, double longitude)
{
    double lambda = 0.0, phi = 0.0;
    RotateIntoMapFrame(latitude, longitude, lambda, phi);
    return MollweidePoint(lambda, phi);
}

void MollweideUnproject(double x, double y, double& longitude, double& latitude)
{
    // θ comes from y, then φ from the Mollweide equation, then λ from x divided by cos θ. Clamping
    // lets points off the ellipse still be read.
    const double theta = std::asin(std::clamp(y / YScale, -1.0, 1.0));
    const double phi = std::asin(std::clamp((std::sin(2.0 * theta) + 2.0 * theta) / Pi, -1.0, 1.0));
    const double c = std::cos(theta);
    // At the poles cos θ is zero and λ has no value, so it is taken as 0.
    const double lambda = c > 0.0 ? std::clamp(x / (c * XScale), -Pi, Pi) : 0.0;
    double v[3] = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
    RotateAboutAxis(-MapCentreLatitude, 'Y', v);
    RotateAboutAxis(-MapCentreLongitude, 'Z', v);
    longitude = RadiansInFullTurn(std::atan2(v[1], v[0])) * DegreesPerRadian;
    if (longitude > 180.0)
        longitude -= 360.0;
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    latitude = std::asin(std::clamp(v[2] / r, -1.0, 1.0)) * DegreesPerRadian;
}

bool OnMollweideMap(double x, double y)
{
    // The ellipse has semi-axes π·XScale ≈ 1131 and YScale ≈ 566.
    const double u = x / (Pi * XScale);
    const double w = y / YScale;
    return u * u + w * w <= 1.0;
}

void SetMapCentre(const SolarEclipse& e)
{
    // Needs three values for each of the CircumstanceCount rows; otherwise the previous centre is
    // kept.
    if (e.circumstances.data.size() < static_cast<std::size_t>(CircumstanceCount * 3))
        return;
    const double* r = e.circumstances.data.data() + LocalNoonRow * 3;
    if (!IsPresent(r[CircumstanceTimeColumn]))
        return;
    MapCentreLongitude = r[CircumstanceLongitudeColumn] * RadiansPerDegree;
    MapCentreLatitude = -r[CircumstanceLatitudeColumn] * RadiansPerDegree;
}
