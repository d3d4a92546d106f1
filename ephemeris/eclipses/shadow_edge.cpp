/*
 * Computes the limits of the umbra or penumbra on the Earth from Besselian elements. At takes a
 * ShadowEdge snapshot for one instant: the elements and their rates, the chosen shadow's radius
 * and cone slope, and the coefficients A, B and C of the edge equation. PointFor turns a side v
 * and a height zeta into fundamental-plane coordinates. LimitHeight finds the zeta at which that
 * point sits on the Earth's surface, and PlaceFor and SolvedLimitPlace turn the result into a
 * geographic place. TwoRoundLimitPlace reaches a place by two fixed rounds of correction instead.
 * LimitSide gives the sign of v for a slot.
 */
#include "ephemeris/eclipses/shadow_edge.h"

#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <algorithm>
#include <cmath>

using namespace eclipse;

std::optional<ShadowEdge> ShadowEdge::At(SolarEclipse& eclipse, int shadow, double t)
{
    // The rates of l1 and l2 enter too, so six of them are evaluated.
    if (EvaluateElements(eclipse, ElementCount, t) || EvaluateElementRates(eclipse, 6, t))
        return std::nullopt;
    const BesselianElements& e = eclipse.elements;
    const BesselianElements& r = eclipse.rates;
    ShadowEdge edge;
    const double x = e[ElementX];
    const double y = e[ElementY];
    const double d = e[ElementD];
    // The umbra uses l2 and tan f2; any other shadow value uses the penumbral l1 and tan f1.
    const double l = shadow == Umbra ? e[ElementL2] : e[ElementL1];
    const double tanF = shadow == Umbra ? e[ElementTanF2] : e[ElementTanF1];
    const double lRate = shadow == Umbra ? r[ElementL2] : r[ElementL1];
    // The hour angle's rate: the sidereal rate minus the rate of a.
    const double muRate = SiderealRatePerHour - r[ElementA];
    const double sinD = std::sin(d);
    const double cosD = std::cos(d);
    edge.x_ = x;
    edge.rho1_ = Rho1(d);
    edge.rho2_ = Rho2(d);
    // y is divided by rho1 so that eta1 can be tested against the unit circle.
    edge.y1_ = y / edge.rho1_;
    edge.l_ = l;
    edge.tanF_ = tanF;
    edge.dRate_ = r[ElementD];
    edge.muRate_ = muRate;
    edge.mu_ = AxisHourAngle(eclipse, t);
    edge.d_ = d;
    edge.cosD_ = cosD;
    // The sine and cosine of d1 - d2 for the flattened Earth, used to turn eta1 and zeta1 into a
    // height.
    edge.sinD1MinusD2_ = EarthEccentricity2 * sinD * cosD / (edge.rho1_ * edge.rho2_);
    edge.cosD1MinusD2_ = AxisRatio / (edge.rho1_ * edge.rho2_);
    // A, B and C are taken at zeta 0; PointFor adds the zeta terms to B and C.
    edge.A_ = -lRate - muRate * x * tanF * cosD;
    edge.B_ = -r[ElementY] + muRate * x * sinD;
    edge.C_ = r[ElementX] + muRate * y * sinD + muRate * l * tanF * cosD;
    return edge;
}

void ShadowEdge::PointFor(double v, double zeta, double& xi, double& eta1) const
{
    // The angle Q of the edge solves
    // (C - zeta mu' cos d) sin Q - (B - zeta d') cos Q = v A.
    const double b = B_ - zeta * dRate_;
    const double c = C_ - zeta * muRate_ * cosD_;
    const double r = std::hypot(b, c);
    // Writing the equation as r sin(Q - atan2(b, c)) = vA gives Q. Clamping picks the nearest
    // direction when |vA| exceeds r, and r = 0 leaves Q = 0.
    const double q = std::atan2(b, c) + (r > 0.0 ? std::asin(std::clamp(v * A_ / r, -1.0, 1.0)) : 0.0);
    // The shadow radius at height zeta, changing along the cone by tan f.
    const double L = l_ - zeta * tanF_;
    xi = x_ + v * L * std::sin(q);
    eta1 = y1_ + v * L * std::cos(q) / rho1_;
}

double ShadowEdge::Mismatch(double v, double zeta) const
{
    double xi = 0.0, eta1 = 0.0;
    PointFor(v, zeta, xi, eta1);
    // Zero when the point's own surface height equals zeta. Off the disc, zeta1 is clamped to 0.
    const double zeta1 = std::sqrt(std::max(0.0, 1.0 - xi * xi - eta1 * eta1));
    return rho2_ * (zeta1 * cosD1MinusD2_ - eta1 * sinD1MinusD2_) - zeta;
}

std::optional<double> ShadowEdge::LimitHeight(double v) const
{
    // Down from the top of the Earth to the first change of sign, then
    // halved to the last bit.
    constexpr double ScanStep = 0.02;
    constexpr double Lowest = -0.05;
    double above = 1.0;
    // A mismatch that is not negative at zeta = 1 means there is no crossing below the top, so
    // there is no limit.
    if (Mismatch(v, above) >= 0.0)
        return std::nullopt;
    double below = above;
    // Steps of 0.02 from 1.0 give up after at most 53 steps, once below passes -0.05.
    while (Mismatch(v, below) < 0.0) {
        above = below;
        below -= ScanStep;
        if (below < Lowest)
            return std::nullopt;
    }
    // `above` keeps a negative mismatch and `below` a non-negative one; at most 60 halvings, or
    // until they are 1e-11 apart.
    for (int i = 0; i < 60 && above - below > 1e-11; ++i) {
        const double middle = 0.5 * (above + below);
        (Mismatch(v, middle) < 0.0 ? above : below) = middle;
    }
    double xi = 0.0, eta1 = 0.0;
    // The point at the final height must still lie on the Earth's disc.
    PointFor(v, below, xi, eta1);
    if (1.0 - xi * xi - eta1 * eta1 < 0.0)
        return std::nullopt;
    return below;
}

double ShadowEdge::InsideLimb(double v) const
{
    double xi = 0.0, eta1 = 0.0;
    PointFor(v, 0.0, xi, eta1);
    // Positive when the point at zeta 0 falls within the unit disc.
    return 1.0 - xi * xi - eta1 * eta1;
}

EclipseGeoPoint ShadowEdge::PlaceFor(double v, double zeta) const
{
    double xi = 0.0, eta1 = 0.0;
    PointFor(v, zeta, xi, eta1);
    return FundamentalToGeographic(xi, eta1, std::sqrt(std::max(0.0, 1.0 - xi * xi - eta1 * eta1)), mu_, d_);
}

std::optional<EclipseGeoPoint> ShadowEdge::SolvedLimitPlace(double v) const
{
    const std::optional<double> height = LimitHeight(v);
    if (!height)
        return std::nullopt;
    return PlaceFor(v, *height);
}

std::optional<EclipseGeoPoint> ShadowEdge::TwoRoundLimitPlace(double v) const
{
    // Starts from Q and L at zeta 0 without the A term. Each round computes zeta on the Earth's
    // surface, then corrects L and Q from it.
    double Q = std::atan2(B_, C_);
    double L = l_;
    for (int round = 0; round < 2; ++round) {
        const double xi = x_ + v * L * std::sin(Q);
        const double eta1 = y1_ + v * L * std::cos(Q) / rho1_;
        const double zeta1Squared = 1.0 - xi * xi - eta1 * eta1;
        if (zeta1Squared < 0.0)
            return std::nullopt;
        const double zeta = rho2_ * (std::sqrt(zeta1Squared) * cosD1MinusD2_ - eta1 * sinD1MinusD2_);
        L = l_ - zeta * tanF_;
        Q = std::atan2(B_ - zeta * dRate_ + v * A_ / std::cos(Q), C_ - zeta * muRate_ * cosD_);
    }
    const double xi = x_ + v * L * std::sin(Q);
    const double eta1 = y1_ + v * L * std::cos(Q) / rho1_;
    const double zeta1Squared = 1.0 - xi * xi - eta1 * eta1;
    if (zeta1Squared < 0.0)
        return std::nullopt;
    return FundamentalToGeographic(xi, eta1, std::sqrt(zeta1Squared), mu_, d_);
}

double LimitSide(const SolarEclipse& eclipse, int slot)
{
    const bool total = eclipse.type == TotalEclipse;
    // Slot 0 gives v = -1 for a total eclipse and +1 otherwise; slot 1 gives the opposite.
    if (slot == 0)
        return total ? -1.0 : 1.0;
    return total ? 1.0 : -1.0;
}
