// Pluto and the four minor planets of Planet: our integrated orbits.
#include "ephemlib/ephemlib.h"
#include "ephemlib/minor_body_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ephemlib::ChebyshevEphemeris;
using ephemlib::kCeresEphemeris;
using ephemlib::kJunoEphemeris;
using ephemlib::kPallasEphemeris;
using ephemlib::kPlutoEphemeris;
using ephemlib::kVestaEphemeris;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecond = kDegree / 3600.0;

bool StateAt(double jd1, double jd2, int body, double st[6])
{
    std::vector<double> d{jd1, jd2};
    return Planet(d, body, st);
}

double Angle(const double a[3], const double b[3])
{
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                             a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]),
                      a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// JPL Horizons heliocentric osculating elements (J2000 ecliptic, IAU 1976
// obliquity) to a J2000 equatorial position.
struct HorizonsElements {
    const char* what;
    int body;
    double epochJD;
    double a, e, iDeg, nodeDeg, periDeg, meanAnomalyDeg;
    double toleranceArcsec;
};

void Position(const HorizonsElements& el, double p[3])
{
    const double m = el.meanAnomalyDeg * kDegree;
    double ea = m;
    for (int k = 0; k < 60; ++k) ea -= (ea - el.e * std::sin(ea) - m) / (1.0 - el.e * std::cos(ea));
    const double px = el.a * (std::cos(ea) - el.e), py = el.a * std::sqrt(1.0 - el.e * el.e) * std::sin(ea);
    const double cw = std::cos(el.periDeg * kDegree), sw = std::sin(el.periDeg * kDegree);
    const double co = std::cos(el.nodeDeg * kDegree), so = std::sin(el.nodeDeg * kDegree);
    const double ci = std::cos(el.iDeg * kDegree), si = std::sin(el.iDeg * kDegree);
    const double x = (co * cw - so * sw * ci) * px + (-co * sw - so * cw * ci) * py;
    const double y = (so * cw + co * sw * ci) * px + (-so * sw + co * cw * ci) * py;
    const double z = sw * si * px + cw * si * py;
    const double eps = 84381.448 * kArcsecond;
    p[0] = x;
    p[1] = std::cos(eps) * y - std::sin(eps) * z;
    p[2] = std::sin(eps) * y + std::cos(eps) * z;
}

// Earlier JPL orbit solutions than the ones the integration starts from
// (Ceres from 2020, Pallas from 2017, Juno from 2000, Vesta from 2025):
// as printed by JPL Horizons, solutions JPL#34 (Ceres, 1995 January 14),
// JPL#46 (Ceres, 2006 October 25) and JPL#49 (Pallas, 1995 May 23); JPL
// Small-Body Database elements as quoted by Wikipedia for Vesta (JD
// 2454200.5, 2459000.5) and Juno (JD 2457000.5; rounded to 0.001 degree in
// mean anomaly, hence the wider tolerance). Within 1 arcsecond after 5 to
// 25 years of integration.
const HorizonsElements kPublished[] = {
    {"Ceres, JPL#34", 1000, 2449731.5, 2.767218108003098, .07610292126891821, 10.60069567603618,
     80.65851514365535, 71.44921526124109, 340.389084821267, 1.0},
    {"Ceres, JPL#46", 1000, 2454033.5, 2.76562466186023, .07987906346370539, 10.58671483589909,
     80.40846590069125, 73.1893463033331, 179.9741090118086, 1.0},
    {"Pallas, JPL#49", 1100, 2449860.5, 2.771340476505324, .2338718245610453, 34.8067960750926,
     173.299720872062, 309.6980700058111, 354.0740855566733, 1.0},
    {"Vesta, 2007", 1300, 2454200.5, 2.361956, 0.089366, 7.133798, 103.918380, 150.180148, 341.592016, 1.0},
    {"Vesta, 2020", 1300, 2459000.5, 2.3620141, 0.0885158, 7.14190, 103.80908, 150.87484, 204.32771, 1.0},
    {"Juno, 2014", 1200, 2457000.5, 2.67070, 0.25545, 12.9817, 169.8712, 248.4100, 33.077, 4.0},
};

TEST(MinorBodies, AgreeWithEarlierJplSolutions)
{
    for (const auto& el : kPublished) {
        SCOPED_TRACE(el.what);
        double st[6], p[3];
        ASSERT_FALSE(StateAt(el.epochJD, 0.0, el.body, st));
        Position(el, p);
        EXPECT_LT(Angle(st, p), el.toleranceArcsec * kArcsecond);
    }
}

// Where the integration starts it gives back the published state: Vesta's
// Horizons vector of 2025-Apr-21 12:00 TDB (ICRF, from the Sun's centre).
TEST(MinorBodies, VestaStartsFromTheHorizonsVector)
{
    const double horizons[6] = {-1.703174722970520e+00, -1.333843040283118e+00, -3.086709149679688e-01,
                                7.882762615954012e-03,  -8.079478592200335e-03, -4.254433056153772e-03};
    double st[6];
    ASSERT_FALSE(StateAt(2460787.0, 0.0, 1300, st));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(st[k], horizons[k], 1e-9);
    for (int k = 3; k < 6; ++k) EXPECT_NEAR(st[k], horizons[k], 1e-10);
}

struct WindowCase {
    int body;
    double first, last;
};

// Both ends of each window are computed; a tenth of a day outside fails
// with a zero state.
TEST(MinorBodies, ValidityWindowsIncludeTheirEnds)
{
    const WindowCase cases[] = {
        {900, 2341972.5, 2488092.5}, {1000, 2444200.5, 2473500.5}, {1100, 2444200.5, 2473500.5},
        {1200, 2444200.5, 2473500.5}, {1300, 2444200.5, 2473500.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        double st[6];
        EXPECT_FALSE(StateAt(c.first, 0.0, c.body, st));
        EXPECT_GT(std::fabs(st[0]) + std::fabs(st[1]), 1.0);
        EXPECT_FALSE(StateAt(c.last, 0.0, c.body, st));
        EXPECT_TRUE(StateAt(c.first - 1.0, 0.9, c.body, st));
        for (double v : st) EXPECT_EQ(v, 0.0);
        EXPECT_TRUE(StateAt(c.last, 0.1, c.body, st));
        for (double v : st) EXPECT_EQ(v, 0.0);
    }
}

// Velocities are the derivatives of the positions across the window.
TEST(MinorBodies, VelocitiesMatchDifferencesOfPositions)
{
    for (int body : {900, 1000, 1100, 1200, 1300}) {
        SCOPED_TRACE(body);
        const double first = body == 900 ? 2341972.5 : 2444200.5;
        const double last = body == 900 ? 2488092.5 : 2473500.5;
        const double h = 0.01;
        for (double jd = first + 1.0; jd < last - 1.0; jd += (last - first) / 97.0) {
            const double whole = std::floor(jd);
            double st[6], before[6], after[6];
            ASSERT_FALSE(StateAt(whole, 0.5, body, st));
            ASSERT_FALSE(StateAt(whole, 0.5 - h, body, before));
            ASSERT_FALSE(StateAt(whole, 0.5 + h, body, after));
            const double speed = std::sqrt(st[3] * st[3] + st[4] * st[4] + st[5] * st[5]);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(st[k + 3], (after[k] - before[k]) / (2 * h), 1e-6 * speed) << "JD " << jd;
        }
    }
}

// No jump where one Chebyshev piece meets the next: positions agree to
// 1e-9 AU (150 m), velocities to 1e-5 of the speed (Pluto's pieces leave
// out the Sun's 88-day reflex motion about the barycentre, some 10 km).
TEST(MinorBodies, PiecesJoinWithoutJumps)
{
    struct Body {
        int id;
        const ChebyshevEphemeris* table;
    };
    const Body bodies[] = {{900, &kPlutoEphemeris}, {1000, &kCeresEphemeris}, {1100, &kPallasEphemeris},
                           {1200, &kJunoEphemeris}, {1300, &kVestaEphemeris}};
    const double eps = 1e-6;
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.id);
        for (int piece = 1; piece < b.table->pieceCount; ++piece) {
            const double join = b.table->firstJD + piece * b.table->pieceDays;
            double before[6], after[6];
            if (StateAt(join, -eps, b.id, before) || StateAt(join, eps, b.id, after)) continue;
            const double speed = std::sqrt(before[3] * before[3] + before[4] * before[4] + before[5] * before[5]);
            for (int k = 0; k < 3; ++k) {
                ASSERT_NEAR(after[k] - before[k], before[k + 3] * 2 * eps, 1e-9) << "piece " << piece;
                ASSERT_NEAR(after[k + 3], before[k + 3], 1e-5 * speed) << "piece " << piece;
            }
        }
    }
}

} // namespace
