#include "force_model.h"

#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/solar_system_constants.h"
#include "ephemlib/analytic/vsop87.h"

#include <cmath>
#include <memory>

namespace minor_body_orbits {

namespace {

using namespace ephemlib::analytic;

// The perturbers' positions need far less precision than the bodies they
// act on: terms below these amplitudes are left out (relative position
// errors below about 1e-5 for the terrestrial planets and the ice giants,
// 2e-6 for Saturn, 3e-7 for Jupiter; the Moon to some tens of km). Each
// error changes the force on a minor planet by less than 1e-10 of the
// Sun's.
constexpr double kPlanetAmplitude[8] = {1e-6, 1e-6, 1e-6, 1e-6, 1e-8, 1e-7, 1e-6, 1e-6};
constexpr double kMoonAmplitude = 1.0;

struct TruncatedTheories {
    std::unique_ptr<TruncatedSeries> planet[kVsopPlanetCount];
    std::unique_ptr<TruncatedSeries> moon;
    TruncatedTheories()
    {
        for (int p = 0; p < kVsopPlanetCount; ++p)
            planet[p] = std::make_unique<TruncatedSeries>(Vsop87Table(p + 1), kPlanetAmplitude[p]);
        moon = std::make_unique<TruncatedSeries>(kElpMpp02De405, kMoonAmplitude);
    }
};

const TruncatedTheories& Theories()
{
    static const TruncatedTheories theories;
    return theories;
}

constexpr int kBodies = 10; // Sun, Mercury, Venus, Earth, Moon, Mars .. Neptune

struct Snapshot {
    double gm[kBodies];
    double position[kBodies][3]; // barycentric
};

void Take(double days, Snapshot& s)
{
    double helio[kBodies][3] = {};
    double gm[kBodies];
    gm[0] = kGmSun;
    int slot = 1;
    for (int p = 1; p <= kVsopPlanetCount; ++p) {
        const double pairGm = kGmSun / kSunOverPlanetMass[p - 1];
        Vsop87Position(Theories().planet[p - 1]->table(), days, helio[slot]);
        if (p == 3) {
            double moon[6];
            ElpMoonState(Theories().moon->table(), days, moon);
            for (int k = 0; k < 3; ++k) helio[slot + 1][k] = helio[slot][k] + moon[k] / kAuKm;
            gm[slot] = pairGm * kEarthMoonMassRatio / (1.0 + kEarthMoonMassRatio);
            gm[slot + 1] = pairGm / (1.0 + kEarthMoonMassRatio);
            slot += 2;
        } else {
            gm[slot++] = pairGm;
        }
    }
    double weighted[3] = {0, 0, 0}, total = 0.0;
    for (int b = 0; b < kBodies; ++b) {
        for (int k = 0; k < 3; ++k) weighted[k] += gm[b] * helio[b][k];
        total += gm[b];
    }
    for (int b = 0; b < kBodies; ++b) {
        s.gm[b] = gm[b];
        for (int k = 0; k < 3; ++k) s.position[b][k] = helio[b][k] - weighted[k] / total;
    }
}

} // namespace

void BarycentricSun(double days, double sun[3])
{
    Snapshot s;
    Take(days, s);
    for (int k = 0; k < 3; ++k) sun[k] = s.position[0][k];
}

void Acceleration(double days, const double x[3], double a[3])
{
    Snapshot s;
    Take(days, s);
    a[0] = a[1] = a[2] = 0.0;
    for (int b = 0; b < kBodies; ++b) {
        const double d[3] = {s.position[b][0] - x[0], s.position[b][1] - x[1],
                             s.position[b][2] - x[2]};
        const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double f = s.gm[b] / (r2 * std::sqrt(r2));
        for (int k = 0; k < 3; ++k) a[k] += f * d[k];
    }
}

} // namespace minor_body_orbits
