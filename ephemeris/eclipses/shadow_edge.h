// The edge of a shadow at one instant as its northern and southern limits
// need it. A place on a limit sees the shadow's edge graze it at its
// maximum; where on the edge that happens depends on the place's own
// height zeta above the fundamental plane (its motion does), and the height
// depends on the place: the limit point is a fixed point of the two. Near
// the horizon a fixed-point iteration runs off the Earth, and at one instant
// two limit points may exist (the limit turns back in time before it
// reaches the horizon), so the point is solved for here by its height.
#pragma once

#include "ephemeris/eclipses/eclipse_point.h"
#include "ephemeris/eclipses/solar_eclipse.h"

#include <optional>

class ShadowEdge {
public:
    // The edge of the shadow (0 penumbra, 1 umbra) at t; empty outside the
    // fitted window.
    static std::optional<ShadowEdge> At(SolarEclipse& eclipse, int shadow, double t);

    // The point of the edge on side v (+1 or -1) where a place at height
    // zeta sees the maximum, scaled to the Earth's figure: (xi, eta1).
    void PointFor(double v, double zeta, double& xi, double& eta1) const;

    // The height of the Earth's surface at the point of side v for height
    // zeta, minus zeta: zero on the limit; the limb's height is taken on
    // where that point is off the Earth.
    double Mismatch(double v, double zeta) const;

    // The height of the highest limit point of side v, or empty when it is
    // off the Earth (the limit has passed the horizon).
    std::optional<double> LimitHeight(double v) const;

    // How far inside the Earth's limb the point of side v for height 0
    // lies (1 - xi^2 - eta1^2): it reaches the horizon where this is 0.
    double InsideLimb(double v) const;

    // The place of the point of side v for height zeta (radians).
    EclipseGeoPoint PlaceFor(double v, double zeta) const;

    // The place of the highest limit point of side v, or empty.
    std::optional<EclipseGeoPoint> SolvedLimitPlace(double v) const;

    // The umbra's limit point of side v by two rounds of the fixed-point
    // iteration from height 0, as the path and its report have always
    // placed it; empty when a round falls off the Earth.
    std::optional<EclipseGeoPoint> TwoRoundLimitPlace(double v) const;

private:
    double x_ = 0, y1_ = 0, l_ = 0, tanF_ = 0, dRate_ = 0, muRate_ = 0, mu_ = 0, d_ = 0, cosD_ = 0;
    double rho1_ = 1, rho2_ = 1, sinD1MinusD2_ = 0, cosD1MinusD2_ = 1, A_ = 0, B_ = 0, C_ = 0;
};

// The side (+1 or -1) of the shadow's edge on which the northern (slot 0)
// or southern (slot 1) limit lies, by the eclipse's type.
double LimitSide(const SolarEclipse& eclipse, int slot);
