#include "initial_states.h"

#include <cmath>

namespace minor_body_orbits {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// Obliquity of the J2000 ecliptic used by JPL Horizons for its elements
// (IAU 1976: 84381.448 arcseconds).
constexpr double kObliquity = 84381.448 / 3600.0 * kDegree;
// GM of the Sun of JPL Horizons' osculating elements ("Keplerian GM").
constexpr double kHorizonsGmSun = 2.9591220828411951e-04;

constexpr double kPlutoFirst = 2341972.5, kPlutoLast = 2488092.5;
constexpr double kMinorFirst = 2444200.5, kMinorLast = 2473500.5;

struct Elements {
    double a, e, iDeg, nodeDeg, periDeg, meanAnomalyDeg; // AU, degrees
};

// Heliocentric osculating elements (J2000 ecliptic) to a J2000 equatorial
// state with the given GM.
void ElementsToState(const Elements& el, double mu, double st[6])
{
    const double m = el.meanAnomalyDeg * kDegree;
    double ea = m + el.e * std::sin(m);
    for (int k = 0; k < 50; ++k) {
        const double step = (ea - el.e * std::sin(ea) - m) / (1.0 - el.e * std::cos(ea));
        ea -= step;
        if (std::fabs(step) < 1e-15) break;
    }
    const double n = std::sqrt(mu / (el.a * el.a * el.a));
    const double root = std::sqrt(1.0 - el.e * el.e);
    const double denominator = 1.0 - el.e * std::cos(ea);
    const double px = el.a * (std::cos(ea) - el.e), py = el.a * root * std::sin(ea);
    const double vx = -el.a * n * std::sin(ea) / denominator;
    const double vy = el.a * n * root * std::cos(ea) / denominator;

    const double cw = std::cos(el.periDeg * kDegree), sw = std::sin(el.periDeg * kDegree);
    const double co = std::cos(el.nodeDeg * kDegree), so = std::sin(el.nodeDeg * kDegree);
    const double ci = std::cos(el.iDeg * kDegree), si = std::sin(el.iDeg * kDegree);
    // Orbit plane to ecliptic: Rz(node) Rx(i) Rz(peri).
    const double r[3][2] = {
        {co * cw - so * sw * ci, -co * sw - so * cw * ci},
        {so * cw + co * sw * ci, -so * sw + co * cw * ci},
        {sw * si, cw * si},
    };
    const double ce = std::cos(kObliquity), se = std::sin(kObliquity);
    for (int k = 0; k < 2; ++k) {
        const double u = k == 0 ? px : vx, v = k == 0 ? py : vy;
        const double x = r[0][0] * u + r[0][1] * v;
        const double y = r[1][0] * u + r[1][1] * v;
        const double z = r[2][0] * u + r[2][1] * v;
        st[3 * k] = x;
        st[3 * k + 1] = ce * y - se * z;
        st[3 * k + 2] = se * y + ce * z;
    }
}

InitialState FromElements(const char* name, double epoch, const Elements& el, double mu)
{
    InitialState s{name, epoch, {}, kMinorFirst, kMinorLast, 128.0, 16};
    ElementsToState(el, mu, s.heliocentric);
    return s;
}

} // namespace

bool FindInitialState(const std::string& name, InitialState& out)
{
    if (name == "Pluto") {
        // Pluto minus the Sun at JD 2451545.0 TDB from JPL's DE405
        // (Standish 1998), read from the DE405 file with our reader.
        out = {"Pluto", 2451545.0,
               {-9.8753434660536303e+00, -2.7978852126214019e+01, -5.7536853283585829e+00,
                3.0287513032321318e-03, -1.1275846430960270e-03, -1.2651278794009332e-03},
               kPlutoFirst, kPlutoLast, 512.0, 14};
        return true;
    }
    if (name == "Ceres") {
        // JPL Horizons, 1 Ceres, solution JPL#48, heliocentric osculating
        // elements at EPOCH 2458849.5 (2020-Jan-01.00 TDB).
        out = FromElements("Ceres", 2458849.5,
                           {2.769289292143484, .07687465013145245, 10.59127767086216,
                            80.3011901917491, 73.80896808746482, 130.3159688200986},
                           kHorizonsGmSun);
        return true;
    }
    if (name == "Pallas") {
        // JPL Horizons, 2 Pallas, solution JPL#67, heliocentric osculating
        // elements at EPOCH 2457870.5 (2017-Apr-27.00 TDB).
        out = FromElements("Pallas", 2457870.5,
                           {2.773023116125753, .230654532309575, 34.83970333808084,
                            173.0883296761345, 309.9974922206295, 263.9040942238881},
                           kHorizonsGmSun);
        return true;
    }
    if (name == "Juno") {
        // JPL Horizons osculating elements of 3 Juno at 2000-01-01 12:00 TT
        // (JD 2451545.0): A = 3.991323402397366e8 km, N = 2.617598732651759e-6
        // deg/s; GM follows from N and A.
        const double aKm = 3.991323402397366e8;
        const double aAu = aKm / 149597870.7;
        const double n = 2.617598732651759e-6 * kDegree * 86400.0; // rad/day
        out = FromElements("Juno", 2451545.0,
                           {aAu, .2584434725349585, 12.96742544139138, 170.1725855275966,
                            248.031724336219, 240.2686465739974},
                           n * n * aAu * aAu * aAu);
        return true;
    }
    if (name == "Vesta") {
        // JPL Horizons vectors of 4 Vesta from the Sun's centre, ICRF, at
        // 2025-Apr-21 12:00 TDB (JD 2460787.0).
        out = {"Vesta", 2460787.0,
               {-1.703174722970520e+00, -1.333843040283118e+00, -3.086709149679688e-01,
                7.882762615954012e-03, -8.079478592200335e-03, -4.254433056153772e-03},
               kMinorFirst, kMinorLast, 128.0, 16};
        return true;
    }
    return false;
}

} // namespace minor_body_orbits
