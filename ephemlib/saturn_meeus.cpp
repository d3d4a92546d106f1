// SaturnSat: Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion and
// Iapetus. Every figure below is transcribed from J. Meeus, Astronomical
// Algorithms, 2nd ed. (Willmann-Bell, 1998), chapter 46. The results are
// referred to the ecliptic and equinox of B1950.0 and rotated here to the
// J2000 equator. Velocities: five-point symmetric difference of the J2000
// positions.
#include "saturn_meeus.h"
#include "impl.h"

#include <cmath>

namespace ephemlib::sat {

namespace {

// Longitude, radius (Saturn radii), latitude on and node of the plane
// defined by Saturn's equator of B1950 (Meeus's lambda, r, gamma, Omega).
struct OrbitPoint {
    // All four are angles in radians except r, which is in Saturn radii; FromElements fills the
    // same fields for Rhea to Iapetus, so EquatorPlaneToVector treats all eight satellites alike.
    double lambda, r, gamma, node;
};

// Inclination and node of Saturn's equator on the B1950 ecliptic.
constexpr double kEquatorInclination = 28.0817 * kDegree;
// Both constants are fixed, so FromElements and SaturnEquatorToEcliptic refer every date to one
// and the same equator plane.
constexpr double kEquatorNode = 168.8112 * kDegree;

// Holds the time arguments and slowly varying angles that the satellite methods share, computed
// once per date by the constructor. Every satellite method is const and only reads these fields,
// so one instance can serve all eight satellites, called in any order.
class Saturnian {
public:
    explicit Saturnian(double jde)
    {
        const double d = kDegree;
        // t1, t4, t6 and t10 count days from fixed Julian dates. t2, t5, t8 and t9 are Julian
        // years, and t7 and t11 are Julian centuries. t3 is a year number on which JD 2433282.423
        // reads 1950.0; for example, jde 2451545.0 gives t3 of about 2000.0.
        t1 = jde - 2411093.0;
        t2 = t1 / 365.25;
        t3 = (jde - 2433282.423) / 365.25 + 1950.0;
        t4 = jde - 2411368.0;
        t5 = t4 / 365.25;
        t6 = jde - 2415020.0;
        t7 = t6 / 36525.0;
        t8 = t6 / 365.25;
        t9 = (jde - 2442000.5) / 365.25;
        t10 = jde - 2409786.0;
        t11 = t10 / 36525.0;
        // W0 serves Mimas and Tethys, and W1 and W2 serve Enceladus and Dione. W3 serves Rhea,
        // Titan and Hyperion, and W4 serves Rhea, Titan and Iapetus. W5 serves Titan, Hyperion and
        // Iapetus, and W6 to W8 serve only Titan. All are in radians.
        W0 = 5.095 * (t3 - 1866.39) * d;
        W1 = (74.4 + 32.39 * t2) * d;
        W2 = (134.3 + 92.62 * t2) * d;
        W3 = (42.0 - 0.5118 * t5) * d;
        W4 = (276.59 + 0.5118 * t5) * d;
        W5 = (267.2635 + 1222.1136 * t7) * d;
        W6 = (175.4762 + 1221.5515 * t7) * d;
        W7 = (2.4891 + 0.002435 * t7) * d;
        W8 = (113.35 - 0.2597 * t7) * d;
        // s1 and c1 are read only by FromElements, and e1 only by Titan.
        s1 = std::sin(kEquatorInclination);
        c1 = std::cos(kEquatorInclination);
        e1 = 0.05589 - 0.000346 * t7;
    }

    // The mean longitude L carries librations in W0. M = L - p feeds an equation of centre C that
    // is given in degrees. The radius is the ellipse equation with e = 0.01905, so r runs from
    // 3.06879 / 1.01905 = 3.011 to 3.06879 / 0.98095 = 3.128 Saturn radii.
    OrbitPoint Mimas() const
    {
        const double d = kDegree;
        const double L = (127.64 + 381.994497 * t1 - 43.57 * std::sin(W0) - 0.720 * std::sin(3 * W0) -
                          0.02144 * std::sin(5 * W0)) * d;
        const double p = (106.1 + 365.549 * t2) * d;
        const double M = L - p;
        const double C = (2.18287 * std::sin(M) + 0.025988 * std::sin(2 * M) + 0.00043 * std::sin(3 * M)) * d;
        return {L + C, 3.06879 / (1 + 0.01905 * std::cos(M + C)), 1.563 * d, (54.5 - 365.072 * t2) * d};
    }

    // Same steps as Mimas, with W1 and W2 terms and e = 0.00485.
    OrbitPoint Enceladus() const
    {
        const double d = kDegree;
        const double L = (200.317 + 262.7319002 * t1 + 0.25667 * std::sin(W1) + 0.20883 * std::sin(W2)) * d;
        const double p = (309.107 + 123.44121 * t2) * d;
        const double M = L - p;
        const double C = (0.55577 * std::sin(M) + 0.00168 * std::sin(2 * M)) * d;
        return {L + C, 3.94118 / (1 + 0.00485 * std::cos(M + C)), 0.0262 * d, (348.0 - 151.95 * t2) * d};
    }

    // No equation of centre: the longitude is used as it stands and the radius is constant.
    OrbitPoint Tethys() const
    {
        const double d = kDegree;
        const double lambda = (285.306 + 190.69791226 * t1 + 2.063 * std::sin(W0) +
                               0.03409 * std::sin(3 * W0) + 0.001015 * std::sin(5 * W0)) * d;
        return {lambda, 4.880998, 1.0976 * d, (111.33 - 72.2441 * t2) * d};
    }

    // Same steps as Enceladus, with e = 0.002157.
    OrbitPoint Dione() const
    {
        const double d = kDegree;
        const double L = (254.712 + 131.53493193 * t1 - 0.0215 * std::sin(W1) - 0.01733 * std::sin(W2)) * d;
        const double p = (174.8 + 30.820 * t2) * d;
        const double M = L - p;
        const double C = (0.24717 * std::sin(M) + 0.00033 * std::sin(2 * M)) * d;
        return {L + C, 6.24871 / (1 + 0.002157 * std::cos(M + C)), 0.0139 * d, (232.0 - 30.27 * t2) * d};
    }

    OrbitPoint Rhea() const
    {
        const double d = kDegree;
        // The eccentricity vector is the sum of two vectors: 0.000265 along pp and 0.001 along W4.
        // hypot and atan2 turn it into e and the perihelion p, so e lies between 0.000735
        // (opposed) and 0.001265 (aligned).
        const double pp = (342.7 + 10.057 * t2) * d;
        const double a1 = 0.000265 * std::sin(pp) + 0.001 * std::sin(W4);
        const double a2 = 0.000265 * std::cos(pp) + 0.001 * std::cos(W4);
        const double e = std::hypot(a1, a2);
        const double p = std::atan2(a1, a2);
        const double N = (345.0 - 10.057 * t2) * d;
        const double lambdaMean = (359.244 + 79.69004720 * t1 + 0.086754 * std::sin(N)) * d;
        const double i = (28.0362 + 0.346898 * std::cos(N) + 0.01930 * std::cos(W3)) * d;
        const double node = (168.8034 + 0.736936 * std::sin(N) + 0.041 * std::sin(W3)) * d;
        // i and node are on the B1950 ecliptic, near 28 deg and 168.8 deg. FromElements carries
        // them to the equator-plane form that Mimas to Tethys return directly.
        return FromElements(lambdaMean, p, e, 8.725924, node, i);
    }

    OrbitPoint Titan() const
    {
        const double d = kDegree;
        const double L = (261.1582 + 22.57697855 * t4 + 0.074025 * std::sin(W3)) * d;
        const double ip = (27.45141 + 0.295999 * std::cos(W3)) * d;
        const double nodep = (168.66925 + 0.628808 * std::sin(W3)) * d;
        // a1 and a2 are sin J sin psi and sin J cos psi, where J is the angle between the plane
        // (ip, nodep) and the plane (W7, W8). s is therefore sin J, and b1 and b2 locate theta the
        // same way.
        const double a1 = std::sin(W7) * std::sin(nodep - W8);
        const double a2 = std::cos(W7) * std::sin(ip) - std::sin(W7) * std::cos(ip) * std::cos(nodep - W8);
        const double g0 = 102.8623 * d;
        const double psi = std::atan2(a1, a2);
        const double s = std::hypot(a1, a2);
        double g = W4 - nodep - psi;
        double varpi = 0.0;
        // varpi needs g and g needs varpi, so three fixed-point rounds refine them from the start
        // value W4 - nodep - psi. The correction vanishes when g equals g0 = 102.8623 deg, where
        // varpi = W4.
        for (int round = 0; round < 3; ++round) {
            varpi = W4 + 0.37515 * (std::sin(2 * g) - std::sin(2 * g0)) * d;
            g = varpi - nodep - psi;
        }
        // At g = g0 this stays at 0.029092, like varpi above.
        const double ep = 0.029092 + 0.00019048 * (std::cos(2 * g) - std::cos(2 * g0));
        const double q = 2 * (W5 - varpi);
        const double b1 = std::sin(ip) * std::sin(nodep - W8);
        const double b2 = std::cos(W7) * std::sin(ip) * std::cos(nodep - W8) - std::sin(W7) * std::cos(ip);
        const double theta = std::atan2(b1, b2) + W8;
        const double e = ep + 0.002778797 * ep * std::cos(q);
        const double p = varpi + 0.159215 * std::sin(q) * d;
        const double u = 2 * W5 - 2 * theta + psi;
        // h combines an ep squared term and an s squared term, both periodic in q and in 2(W5 -
        // theta); it enters lambdaMean below beside the e1 terms in W6.
        const double h = 0.9375 * ep * ep * std::sin(q) + 0.1875 * s * s * std::sin(2 * (W5 - theta));
        const double lambdaMean =
            L - 0.254744 * (e1 * std::sin(W6) + 0.75 * e1 * e1 * std::sin(2 * W6) + h) * d;
        const double i = ip + 0.031843 * s * std::cos(u) * d;
        // The node term is divided by sin(ip). Here ip stays within 27.45 +- 0.30 deg, so the
        // divisor is about 0.46.
        const double node = nodep + 0.031843 * s * std::sin(u) / std::sin(ip) * d;
        return FromElements(lambdaMean, p, e, 20.216193, node, i);
    }

    // The semi-major axis, eccentricity, perihelion, inclination and node all vary here, as series
    // in the slow arguments eta, zeta, theta, chi, phi, as, bs and cs. a stays within 24.50601 +-
    // 0.0903 radii and e within 0.1035 +- 0.0299.
    OrbitPoint Hyperion() const
    {
        const double d = kDegree;
        const double eta = (92.39 + 0.5621071 * t6) * d;
        const double zeta = (148.19 - 19.18 * t8) * d;
        const double theta = (184.8 - 35.41 * t9) * d;
        const double thetap = theta - 7.5 * d;
        const double as = (176.0 + 12.22 * t8) * d;
        const double bs = (8.0 + 24.44 * t8) * d;
        const double cs = bs + 5.0 * d;
        const double varpi = (69.898 - 18.67088 * t8) * d;
        const double phi = 2 * (varpi - W5);
        const double chi = (94.9 - 2.292 * t8) * d;
        const double a = 24.50601 - 0.08686 * std::cos(eta) - 0.00166 * std::cos(zeta + eta) +
                         0.00175 * std::cos(zeta - eta);
        const double e = 0.103458 - 0.004099 * std::cos(eta) - 0.000167 * std::cos(zeta + eta) +
                         0.000235 * std::cos(zeta - eta) + 0.02303 * std::cos(zeta) -
                         0.00212 * std::cos(2 * zeta) + 0.000151 * std::cos(3 * zeta) +
                         0.00013 * std::cos(phi);
        // The largest perihelion term, 12.872 deg sin zeta, swings p by about 13 deg around varpi.
        const double p = varpi + (0.15648 * std::sin(chi) - 0.4457 * std::sin(eta) -
                                  0.2657 * std::sin(zeta + eta) - 0.3573 * std::sin(zeta - eta) -
                                  12.872 * std::sin(zeta) + 1.668 * std::sin(2 * zeta) -
                                  0.2419 * std::sin(3 * zeta) - 0.07 * std::sin(phi)) * d;
        const double lambdaMean =
            (177.047 + 16.91993829 * t6 + 0.15648 * std::sin(chi) + 9.142 * std::sin(eta) +
             0.007 * std::sin(2 * eta) - 0.014 * std::sin(3 * eta) + 0.2275 * std::sin(zeta + eta) +
             0.2112 * std::sin(zeta - eta) - 0.26 * std::sin(zeta) - 0.0098 * std::sin(2 * zeta) -
             0.013 * std::sin(as) + 0.017 * std::sin(bs) - 0.0303 * std::sin(phi)) * d;
        const double i = (27.3347 + 0.6434886 * std::cos(chi) + 0.315 * std::cos(W3) +
                          0.018 * std::cos(theta) - 0.018 * std::cos(cs)) * d;
        const double node = (168.6812 + 1.40136 * std::cos(chi) + 0.68599 * std::sin(W3) -
                             0.0392 * std::sin(cs) + 0.0366 * std::sin(thetap)) * d;
        return FromElements(lambdaMean, p, e, a, node, i);
    }

    // ep, varpi0, ip and nodep are secular in t11, and periodic terms are added in combinations u1
    // to u5. L repeats Titan's mean-longitude formula without its W3 term, so lT and gT follow
    // that longitude and W4.
    OrbitPoint Iapetus() const
    {
        const double d = kDegree;
        const double L = (261.1582 + 22.57697855 * t4) * d;
        const double varpip = (91.796 + 0.562 * t7) * d;
        const double psi = (4.367 - 0.195 * t7) * d;
        const double theta = (146.819 - 3.198 * t7) * d;
        const double phi = (60.470 + 1.521 * t7) * d;
        const double PHI = (205.055 - 2.091 * t7) * d;
        const double ep = 0.028298 + 0.001156 * t11;
        const double varpi0 = (352.91 + 11.71 * t11) * d;
        const double mu = (76.3852 + 4.53795125 * t10) * d;
        // Cubic polynomials in t11, written in Horner form.
        const double ip = (18.4602 + t11 * (-0.9518 + t11 * (-0.072 + t11 * 0.0054))) * d;
        const double nodep = (143.198 + t11 * (-3.919 + t11 * (0.116 + t11 * 0.008))) * d;
        const double l = mu - varpi0;
        const double g = varpi0 - nodep - psi;
        const double g1 = varpi0 - nodep - phi;
        const double ls = W5 - varpip;
        const double gs = varpip - theta;
        const double lT = L - W4;
        const double gT = W4 - PHI;
        const double u1 = 2 * (l + g - ls - gs);
        const double u2 = l + g1 - lT - gT;
        const double u3 = l + 2 * (g - ls - gs);
        const double u4 = lT + gT - g1;
        const double u5 = 2 * (ls + gs);
        const double a = 58.935028 + 0.004638 * std::cos(u1) + 0.058222 * std::cos(u2);
        const double e = ep - 0.0014097 * std::cos(g1 - gT) + 0.0003733 * std::cos(u5 - 2 * g) +
                         0.0001180 * std::cos(u3) + 0.0002408 * std::cos(l) +
                         0.0002849 * std::cos(l + u2) + 0.0006190 * std::cos(u4);
        const double w = (0.08077 * std::sin(g1 - gT) + 0.02139 * std::sin(u5 - 2 * g) -
                          0.00676 * std::sin(u3) + 0.01380 * std::sin(l) + 0.01632 * std::sin(l + u2) +
                          0.03547 * std::sin(u4)) * d;
        // w is a perturbation of the eccentricity vector. Dividing by ep turns it into an angle
        // shift, and with ep near 0.0283 each term is magnified about 35 times.
        const double p = varpi0 + w / ep;
        const double lambdaMean = mu + (-0.04299 * std::sin(u2) - 0.00789 * std::sin(u1) -
                                        0.06312 * std::sin(ls) - 0.00295 * std::sin(2 * ls) -
                                        0.02231 * std::sin(u5) + 0.00650 * std::sin(u5 + psi)) * d;
        // i takes the cosines and wp the sines of the same three arguments, so together they form
        // a node-inclination vector.
        const double i = ip + (0.04204 * std::cos(u5 + psi) + 0.00235 * std::cos(l + g1 + lT + gT + phi) +
                               0.00360 * std::cos(u2 + phi)) * d;
        const double wp = (0.04204 * std::sin(u5 + psi) + 0.00235 * std::sin(l + g1 + lT + gT + phi) +
                           0.00358 * std::sin(u2 + phi)) * d;
        // wp is divided by sin(ip) to give a node shift. With ip near 18.46 deg, sin(ip) is about
        // 0.317, so wp is magnified about 3.2 times.
        const double node = nodep + wp / std::sin(ip);
        return FromElements(lambdaMean, p, e, a, node, i);
    }

private:
    // Meeus's closing procedure for Rhea .. Iapetus: elements on the B1950
    // ecliptic to the quantities of the other satellites.
    OrbitPoint FromElements(double lambdaMean, double p, double e, double a, double node, double i) const
    {
        // C is the equation of centre as a series in e up to e^5, in radians. For e = 0.029 the
        // leading term 2e sin M reaches 0.058 rad, about 3.3 deg.
        const double M = lambdaMean - p;
        const double e2 = e * e, e3 = e2 * e, e4 = e2 * e2, e5 = e3 * e2;
        const double C = (2 * e - 0.25 * e3 + 0.0520833333 * e5) * std::sin(M) +
                         (1.25 * e2 - 0.458333333 * e4) * std::sin(2 * M) +
                         (1.083333333 * e3 - 0.671875 * e5) * std::sin(3 * M) +
                         1.072917 * e4 * std::sin(4 * M) + 1.142708 * e5 * std::sin(5 * M);
        // The polar ellipse equation, with true anomaly M + C.
        const double r = a * (1 - e2) / (1 + e * std::cos(M + C));
        // g is the arc along the ecliptic from the equator's node to the orbit's node. a1 and a2
        // are sin(gamma) sin(u) and sin(gamma) cos(u), so asin of their hypot gives gamma in 0 to
        // 90 deg. u is the arc along Saturn's equator from kEquatorNode to the orbit's crossing.
        const double g = node - kEquatorNode;
        const double a1 = std::sin(i) * std::sin(g);
        const double a2 = c1 * std::sin(i) * std::cos(g) - s1 * std::cos(i);
        const double gamma = std::asin(std::hypot(a1, a2));
        const double u = std::atan2(a1, a2);
        // psi is the arc along the orbit from its ecliptic node to its crossing of Saturn's
        // equator. With the returned values, lambda - node = lambdaMean + C - node - psi. That is
        // the argument of latitude measured from the equator crossing, which is what
        // EquatorPlaneToVector expects.
        const double h = c1 * std::sin(i) - s1 * std::cos(i) * std::cos(g);
        const double psi = std::atan2(s1 * std::sin(g), h);
        return {lambdaMean + C + u - g - psi, r, gamma, kEquatorNode + u};
    }

    // Set only in the constructor and never changed afterwards.
    double t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11;
    double W0, W1, W2, W3, W4, W5, W6, W7, W8;
    double s1, c1, e1;
};

// Rotates a point at arc u past its node, on an orbit tilted by gamma whose node lies w from the x
// axis. The x axis points along kEquatorNode and z along Saturn's pole. With gamma = 0 the result
// is (r cos(u + w), r sin(u + w), 0).
Vec3 EquatorPlaneToVector(const OrbitPoint& o)
{
    const double u = o.lambda - o.node;
    const double w = o.node - kEquatorNode;
    return Vec3{o.r * (std::cos(u) * std::cos(w) - std::sin(u) * std::cos(o.gamma) * std::sin(w)),
                o.r * (std::sin(u) * std::cos(w) * std::cos(o.gamma) + std::cos(u) * std::sin(w)),
                o.r * std::sin(u) * std::sin(o.gamma)};
}

// Saturn's equator of B1950 to the B1950 ecliptic.
Mat3 SaturnEquatorToEcliptic()
{
    // Uses the same fixed node and inclination as FromElements, so both steps refer to one equator
    // plane.
    return Multiply(RotationZ(-kEquatorNode), RotationX(-kEquatorInclination));
}

// Index 7 and any value outside 0..6, negatives included, return Iapetus. The callers in impl
// check n before calling.
OrbitPoint SatellitePoint(const Saturnian& s, int index)
{
    switch (index) {
    case 0: return s.Mimas();
    case 1: return s.Enceladus();
    case 2: return s.Tethys();
    case 3: return s.Dione();
    case 4: return s.Rhea();
    case 5: return s.Titan();
    case 6: return s.Hyperion();
    default: return s.Iapetus();
    }
}

} // namespace

Vec3 ComputeSaturnianSatellite(double jdTT, int index)
{
    // Builds a new Saturnian on each call, so its constructor's trigonometry is repeated for every
    // satellite. ComputeSaturnianMeeus shares one instance.
    return Apply(SaturnEquatorToEcliptic(), EquatorPlaneToVector(SatellitePoint(Saturnian(jdTT), index)));
}

SaturnianPositions ComputeSaturnianMeeus(double jdTT)
{
    const Saturnian s(jdTT);
    const Mat3 toEcliptic = SaturnEquatorToEcliptic();
    SaturnianPositions out{};
    for (int k = 0; k < 8; ++k) out.satellite[k] = Apply(toEcliptic, EquatorPlaneToVector(SatellitePoint(s, k)));
    // Saturn's pole (0, 0, 1) goes through the same rotation, giving its unit vector on the
    // ecliptic.
    out.pole = Apply(toEcliptic, Vec3{0.0, 0.0, 1.0});
    return out;
}

} // namespace ephemlib::sat

namespace ephemlib::impl {

namespace {

// J2000 equatorial position (AU) of satellite n (1..8) at t1 days from
// JD 2444240.0, the theory's one time argument.
sat::Vec3 SaturnianPositionJ2000(double t1, int n)
{
    // Built on the first call and reused afterwards.
    static const sat::Mat3 toJ2000 = sat::EclipticB1950ToJ2000();
    // n - 1 maps satellites 1..8 to indices 0..7.
    const sat::Vec3 p = sat::ComputeSaturnianSatellite(2444240.0 + t1, n - 1);
    // Converts Saturn radii to AU: Titan's a of 20.216193 radii becomes about 0.00817 AU.
    return sat::Apply(toJ2000, sat::Scaled(p, 1.0 / sat::kSaturnRadiiPerAu));
}

bool ValidSaturnSatArguments(double t1, double t2, int n)
{
    // Checking n here keeps kStep[n - 1] and SatellitePoint within range. Infinite or NaN times
    // fail as well.
    return n >= 1 && n <= 8 && std::isfinite(t1) && std::isfinite(t2);
}

} // namespace

bool SaturnSatPosition(double t1, double t2, int n, double p[3])
{
    // Invalid arguments leave the result to sat::FailWithZeroPosition, and p goes to it unchanged.
    if (!ValidSaturnSatArguments(t1, t2, n)) return sat::FailWithZeroPosition(p);
    return sat::StorePosition(SaturnianPositionJ2000(t1, n), p);
}

bool SaturnSat(double t1, double t2, int n, double st[6])
{
    if (!ValidSaturnSatArguments(t1, t2, n)) return sat::FailWithZeroState(st);
    // Capturing n lets DifferenceVelocity sample the same satellite at shifted times. The steps
    // are in days, like t1.
    auto position = [n](double t) { return SaturnianPositionJ2000(t, n); };
    // Steps near 1/500 of each period.
    static constexpr double kStep[8] = {0.002, 0.003, 0.004, 0.005, 0.009, 0.03, 0.04, 0.15};
    // The position is evaluated once at t1 here; the velocity comes from separate evaluations
    // around t1.
    return sat::StoreState(position(t1), sat::DifferenceVelocity(position, t1, kStep[n - 1]), st);
}

} // namespace ephemlib::impl
