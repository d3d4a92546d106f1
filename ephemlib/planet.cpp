// Planet: heliocentric states of the bodies of the analytic theories.
#include "impl.h"

#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/solar_system_constants.h"
#include "ephemlib/analytic/sun_barycentre.h"
#include "ephemlib/analytic/vsop87.h"
#include "ephemlib/minor_bodies.h"
#include "ephemlib/recent_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ephemlib::impl {

namespace {

using namespace ephemlib::analytic;

constexpr double kJ2000 = 2451545.0;

void GeocentricMoon(double days, double st[6])
{
    ElpMoonState(days, st);
    for (int k = 0; k < 6; ++k) st[k] /= kAuKm;
}

void GeocentricMoonPosition(double days, double p[3])
{
    ElpMoonPosition(days, p);
    for (int k = 0; k < 3; ++k) p[k] /= kAuKm;
}

// Earth plus the Moon's share: the Earth-Moon barycentre.
void EarthMoonBarycentre(double days, double st[6])
{
    double moon[6];
    Vsop87State(3, days, st);
    GeocentricMoon(days, moon);
    for (int k = 0; k < 6; ++k) st[k] += moon[k] / (1.0 + kEarthMoonMassRatio);
}

struct DateKey {
    double jd1, jd2;
    bool operator==(const DateKey&) const = default;
};

// The Sun about the barycentre; the states last computed on this thread are
// kept by exact date, for the fits of several bodies at the same dates.
void SunAboutBarycentre(double jd1, double jd2, double st[6])
{
    thread_local RecentValues<DateKey, std::array<double, 6>, 32> recent;
    const DateKey key{jd1, jd2};
    std::array<double, 6> state{};
    if (const std::array<double, 6>* known = recent.Find(key)) {
        state = *known;
    } else {
        double pluto[6];
        const bool withPluto = !MinorBodyState(900, jd1, jd2, pluto);
        SunBarycentreState(jd1, jd2, state.data(), withPluto ? pluto : nullptr);
        recent.Add(key, state);
    }
    std::copy(state.begin(), state.end(), st);
}

// The positions of the bodies with a position-only form (false when done),
// the same sums as Compute's states; true for the other bodies.
bool ComputePosition(double jd1, double jd2, int body, double p[3])
{
    const double days = (jd1 - kJ2000) + jd2;
    if (body == 301) {
        GeocentricMoonPosition(days, p);
        return false;
    }
    if (body == 302) {
        double moon[3];
        Vsop87PlanetPosition(3, days, p);
        GeocentricMoonPosition(days, moon);
        for (int k = 0; k < 3; ++k) p[k] += moon[k] / (1.0 + kEarthMoonMassRatio);
        return false;
    }
    if (body >= 100 && body <= 800 && body % 100 == 0) {
        Vsop87PlanetPosition(body / 100, days, p);
        return false;
    }
    return true;
}

bool Compute(double jd1, double jd2, int body, double st[6])
{
    const double days = (jd1 - kJ2000) + jd2;
    switch (body) {
    case 0: // the Sun itself
        return false;
    case 1:
        SunAboutBarycentre(jd1, jd2, st);
        return false;
    case 301:
        GeocentricMoon(days, st);
        return false;
    case 302:
        EarthMoonBarycentre(days, st);
        return false;
    default:
        break;
    }
    if (body >= 100 && body <= 800 && body % 100 == 0) {
        Vsop87State(body / 100, days, st);
        return false;
    }
    return MinorBodyState(body, jd1, jd2, st);
}

} // namespace

bool Planet(std::vector<double>& d, int body, double st[6])
{
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    if (d.size() < 2 || !std::isfinite(d[0]) || !std::isfinite(d[1])) return true;
    if (!Compute(d[0], d[1], body, st)) {
        bool finite = true;
        for (int k = 0; k < 6; ++k) finite = finite && std::isfinite(st[k]);
        if (finite) return false;
    }
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    return true;
}

bool PlanetPosition(std::vector<double>& d, int body, double p[3])
{
    for (int k = 0; k < 3; ++k) p[k] = 0.0;
    if (d.size() < 2 || !std::isfinite(d[0]) || !std::isfinite(d[1])) return true;
    if (ComputePosition(d[0], d[1], body, p)) {
        double st[6];
        const bool failed = Planet(d, body, st);
        std::copy(st, st + 3, p);
        return failed;
    }
    if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) return false;
    for (int k = 0; k < 3; ++k) p[k] = 0.0;
    return true;
}

} // namespace ephemlib::impl
