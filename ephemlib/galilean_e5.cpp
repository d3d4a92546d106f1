// JupiterSat: Io, Europa, Ganymede and Callisto by theory E5.
// Coefficients: J. Meeus, Astronomical Algorithms, 2nd ed. (Willmann-Bell,
// 1998), chapter 44, transcribed from his series for the theory E5 of
// J. H. Lieske (Astron. Astrophys. Suppl. 129, 205, 1998); Jupiter's mean
// node and inclination on the ecliptic of date from his table 31.A.
// Velocities: five-point symmetric difference of the J2000 positions.
#include "galilean_e5.h"
#include "impl.h"

#include <cmath>

namespace ephemlib::sat {

namespace {

constexpr double kEpoch = 2443000.5;

double DegSin(double coefficientDeg, double angle) { return coefficientDeg * kDegree * std::sin(angle); }

} // namespace

GalileanPositions ComputeGalileanE5(double t)
{
    using std::cos;
    using std::sin;
    const double d = kDegree;
    const double jde = kEpoch + t;

    // Mean longitudes, longitudes of the perijoves and of the nodes on
    // Jupiter's equator.
    const double l1 = (106.07719 + 203.48895579 * t) * d;
    const double l2 = (175.73161 + 101.374724735 * t) * d;
    const double l3 = (120.55883 + 50.317609207 * t) * d;
    const double l4 = (84.44459 + 21.571071177 * t) * d;
    const double pi1 = (97.0881 + 0.16138586 * t) * d;
    const double pi2 = (154.8663 + 0.04726307 * t) * d;
    const double pi3 = (188.1840 + 0.00712734 * t) * d;
    const double pi4 = (335.2868 + 0.00184000 * t) * d;
    const double w1 = (312.3346 - 0.13279386 * t) * d;
    const double w2 = (100.4411 - 0.03263064 * t) * d;
    const double w3 = (119.1942 - 0.00717703 * t) * d;
    const double w4 = (322.6186 - 0.00175934 * t) * d;
    // Great inequality, Sun and Saturn terms.
    const double gamma = DegSin(0.33033, (163.679 + 0.0010512 * t) * d) +
                         DegSin(0.03439, (34.486 - 0.0161731 * t) * d);
    const double phiL = (199.6766 + 0.17379190 * t) * d; // libration
    const double psi = (316.5182 - 0.00000208 * t) * d;   // node of the equator
    const double G = (30.23756 + 0.0830925701 * t) * d + gamma;
    const double Gp = (31.97853 + 0.0334597339 * t) * d;
    const double PI = 13.469942 * d; // Jupiter's perihelion

    const double s1 = (0.47259 * sin(2 * (l1 - l2)) - 0.03478 * sin(pi3 - pi4) +
                       0.01081 * sin(l2 - 2 * l3 + pi3) + 0.00738 * sin(phiL) +
                       0.00713 * sin(l2 - 2 * l3 + pi2) - 0.00674 * sin(pi1 + pi3 - 2 * PI - 2 * G) +
                       0.00666 * sin(l2 - 2 * l3 + pi4) + 0.00445 * sin(l1 - pi3) -
                       0.00354 * sin(l1 - l2) - 0.00317 * sin(2 * psi - 2 * PI) +
                       0.00265 * sin(l1 - pi4) - 0.00186 * sin(G) + 0.00162 * sin(pi2 - pi3) +
                       0.00158 * sin(4 * (l1 - l2)) - 0.00155 * sin(l1 - l3) -
                       0.00138 * sin(psi + w3 - 2 * PI - 2 * G) - 0.00115 * sin(2 * (l1 - 2 * l2 + w2)) +
                       0.00089 * sin(pi2 - pi4) + 0.00085 * sin(l1 + pi3 - 2 * PI - 2 * G) +
                       0.00083 * sin(w2 - w3) + 0.00053 * sin(psi - w2)) * d;

    const double s2 = (1.06476 * sin(2 * (l2 - l3)) + 0.04256 * sin(l1 - 2 * l2 + pi3) +
                       0.03581 * sin(l2 - pi3) + 0.02395 * sin(l1 - 2 * l2 + pi4) +
                       0.01984 * sin(l2 - pi4) - 0.01778 * sin(phiL) + 0.01654 * sin(l2 - pi2) +
                       0.01334 * sin(l2 - 2 * l3 + pi2) + 0.01294 * sin(pi3 - pi4) -
                       0.01142 * sin(l2 - l3) - 0.01057 * sin(G) - 0.00775 * sin(2 * (psi - PI)) +
                       0.00524 * sin(2 * (l1 - l2)) - 0.00460 * sin(l1 - l3) +
                       0.00316 * sin(psi - 2 * G + w3 - 2 * PI) - 0.00203 * sin(pi1 + pi3 - 2 * PI - 2 * G) +
                       0.00146 * sin(psi - w3) - 0.00145 * sin(2 * G) + 0.00125 * sin(psi - w4) -
                       0.00115 * sin(l1 - 2 * l3 + pi3) - 0.00094 * sin(2 * (l2 - w2)) +
                       0.00086 * sin(2 * (l1 - 2 * l2 + w2)) - 0.00086 * sin(5 * Gp - 2 * G + 52.225 * d) -
                       0.00078 * sin(l2 - l4) - 0.00064 * sin(3 * l3 - 7 * l4 + 4 * pi4) +
                       0.00064 * sin(pi1 - pi4) - 0.00063 * sin(l1 - 2 * l3 + pi4) +
                       0.00058 * sin(w3 - w4) + 0.00056 * sin(2 * (psi - PI - G)) +
                       0.00056 * sin(2 * (l2 - l4)) + 0.00055 * sin(2 * (l1 - l3)) +
                       0.00052 * sin(3 * l3 - 7 * l4 + pi3 + 3 * pi4) - 0.00043 * sin(l1 - pi3) +
                       0.00041 * sin(5 * (l2 - l3)) + 0.00041 * sin(pi4 - PI) +
                       0.00032 * sin(w2 - w3) + 0.00032 * sin(2 * (l3 - G - PI))) * d;

    const double s3 = (0.16490 * sin(l3 - pi3) + 0.09081 * sin(l3 - pi4) - 0.06907 * sin(l2 - l3) +
                       0.03784 * sin(pi3 - pi4) + 0.01846 * sin(2 * (l3 - l4)) - 0.01340 * sin(G) -
                       0.01014 * sin(2 * (psi - PI)) + 0.00704 * sin(l2 - 2 * l3 + pi3) -
                       0.00620 * sin(l2 - 2 * l3 + pi2) - 0.00541 * sin(l3 - l4) +
                       0.00381 * sin(l2 - 2 * l3 + pi4) + 0.00235 * sin(psi - w3) +
                       0.00198 * sin(psi - w4) + 0.00176 * sin(phiL) + 0.00130 * sin(3 * (l3 - l4)) +
                       0.00125 * sin(l1 - l3) - 0.00119 * sin(5 * Gp - 2 * G + 52.225 * d) +
                       0.00109 * sin(l1 - l2) - 0.00100 * sin(3 * l3 - 7 * l4 + 4 * pi4) +
                       0.00091 * sin(w3 - w4) + 0.00080 * sin(3 * l3 - 7 * l4 + pi3 + 3 * pi4) -
                       0.00075 * sin(2 * l2 - 3 * l3 + pi3) + 0.00072 * sin(pi1 + pi3 - 2 * PI - 2 * G) +
                       0.00069 * sin(pi4 - PI) - 0.00058 * sin(2 * l3 - 3 * l4 + pi4) -
                       0.00057 * sin(l3 - 2 * l4 + pi4) + 0.00056 * sin(l3 + pi3 - 2 * PI - 2 * G) -
                       0.00052 * sin(l2 - 2 * l3 + pi1) - 0.00050 * sin(pi2 - pi3) +
                       0.00048 * sin(l3 - 2 * l4 + pi3) - 0.00045 * sin(2 * l2 - 3 * l3 + pi4) -
                       0.00041 * sin(pi2 - pi4) - 0.00038 * sin(2 * G) -
                       0.00037 * sin(pi3 - pi4 + w3 - w4) - 0.00032 * sin(3 * l3 - 7 * l4 + 2 * pi3 + 2 * pi4) +
                       0.00030 * sin(4 * (l3 - l4)) + 0.00029 * sin(l3 + pi4 - 2 * PI - 2 * G) -
                       0.00028 * sin(w3 + psi - 2 * PI - 2 * G) + 0.00026 * sin(l3 - PI - G) +
                       0.00024 * sin(l2 - 3 * l3 + 2 * l4) + 0.00021 * sin(2 * (l3 - PI - G)) -
                       0.00021 * sin(l3 - pi2) + 0.00017 * sin(2 * (l3 - pi3))) * d;

    const double s4 = (0.84287 * sin(l4 - pi4) + 0.03431 * sin(pi4 - pi3) - 0.03305 * sin(2 * (psi - PI)) -
                       0.03211 * sin(G) - 0.01862 * sin(l4 - pi3) + 0.01186 * sin(psi - w4) +
                       0.00623 * sin(l4 + pi4 - 2 * G - 2 * PI) + 0.00387 * sin(2 * (l4 - pi4)) -
                       0.00284 * sin(5 * Gp - 2 * G + 52.225 * d) - 0.00234 * sin(2 * (psi - pi4)) -
                       0.00223 * sin(l3 - l4) - 0.00208 * sin(l4 - PI) + 0.00178 * sin(psi + w4 - 2 * pi4) +
                       0.00134 * sin(pi4 - PI) + 0.00125 * sin(2 * (l4 - G - PI)) - 0.00117 * sin(2 * G) -
                       0.00112 * sin(2 * (l3 - l4)) + 0.00107 * sin(3 * l3 - 7 * l4 + 4 * pi4) +
                       0.00102 * sin(l4 - G - PI) + 0.00096 * sin(2 * l4 - psi - w4) +
                       0.00087 * sin(2 * (psi - w4)) - 0.00085 * sin(3 * l3 - 7 * l4 + pi3 + 3 * pi4) +
                       0.00085 * sin(l3 - 2 * l4 + pi4) - 0.00081 * sin(2 * (l4 - psi)) +
                       0.00071 * sin(l4 + pi4 - 2 * PI - 3 * G) + 0.00061 * sin(l1 - l4) -
                       0.00056 * sin(psi - w3) - 0.00054 * sin(l3 - 2 * l4 + pi3) +
                       0.00051 * sin(l2 - l4) + 0.00042 * sin(2 * (psi - G - PI)) +
                       0.00039 * sin(2 * (pi4 - w4)) + 0.00036 * sin(psi + PI - pi4 - w4) +
                       0.00035 * sin(2 * Gp - G + 188.37 * d) - 0.00035 * sin(l4 - pi4 + 2 * PI - 2 * psi) -
                       0.00032 * sin(l4 + pi4 - 2 * PI - G) + 0.00030 * sin(2 * Gp - 2 * G + 149.15 * d) +
                       0.00029 * sin(3 * l3 - 7 * l4 + 2 * pi3 + 2 * pi4) +
                       0.00028 * sin(l4 - pi4 + 2 * psi - 2 * PI) - 0.00028 * sin(2 * (l4 - w4)) -
                       0.00027 * sin(pi3 - pi4 + w3 - w4) - 0.00026 * sin(5 * Gp - 3 * G + 188.37 * d) +
                       0.00025 * sin(w4 - w3) - 0.00025 * sin(l2 - 3 * l3 + 2 * l4) -
                       0.00023 * sin(3 * (l3 - l4)) + 0.00021 * sin(2 * l4 - 2 * PI - 3 * G) -
                       0.00021 * sin(2 * l3 - 3 * l4 + pi4) + 0.00019 * sin(l4 - pi4 - G) -
                       0.00019 * sin(2 * l4 - pi3 - pi4) - 0.00018 * sin(l4 - pi4 + G) -
                       0.00016 * sin(l4 + pi3 - 2 * PI - 2 * G)) * d;

    double L[4] = {l1 + s1, l2 + s2, l3 + s3, l4 + s4};

    // Tangents of the latitudes on Jupiter's equator.
    const double tanB[4] = {
        0.0006393 * sin(L[0] - w1) + 0.0001825 * sin(L[0] - w2) + 0.0000329 * sin(L[0] - w3) -
            0.0000311 * sin(L[0] - psi) + 0.0000093 * sin(L[0] - w4) +
            0.0000075 * sin(3 * L[0] - 4 * l2 - 1.9927 * s1 + w2) +
            0.0000046 * sin(L[0] + psi - 2 * PI - 2 * G),
        0.0081004 * sin(L[1] - w2) + 0.0004512 * sin(L[1] - w3) - 0.0003284 * sin(L[1] - psi) +
            0.0001160 * sin(L[1] - w4) + 0.0000272 * sin(l1 - 2 * l3 + 1.0146 * s2 + w2) -
            0.0000144 * sin(L[1] - w1) + 0.0000143 * sin(L[1] + psi - 2 * PI - 2 * G) +
            0.0000035 * sin(L[1] - psi + G) - 0.0000028 * sin(l1 - 2 * l3 + 1.0146 * s2 + w3),
        0.0032402 * sin(L[2] - w3) - 0.0016911 * sin(L[2] - psi) + 0.0006847 * sin(L[2] - w4) -
            0.0002797 * sin(L[2] - w2) + 0.0000321 * sin(L[2] + psi - 2 * PI - 2 * G) +
            0.0000051 * sin(L[2] - psi + G) - 0.0000045 * sin(L[2] - psi - G) -
            0.0000045 * sin(L[2] + psi - 2 * PI) + 0.0000037 * sin(L[2] + psi - 2 * PI - 3 * G) +
            0.0000030 * sin(2 * l2 - 3 * L[2] + 4.03 * s3 + w2) -
            0.0000021 * sin(2 * l2 - 3 * L[2] + 4.03 * s3 + w3),
        -0.0076579 * sin(L[3] - psi) + 0.0044134 * sin(L[3] - w4) - 0.0005112 * sin(L[3] - w3) +
            0.0000773 * sin(L[3] + psi - 2 * PI - 2 * G) + 0.0000104 * sin(L[3] - psi + G) -
            0.0000102 * sin(L[3] - psi - G) + 0.0000088 * sin(L[3] + psi - 2 * PI - 3 * G) -
            0.0000038 * sin(L[3] + psi - 2 * PI - G)};

    // Radius vectors, Jupiter radii.
    const double R[4] = {
        5.90569 * (1 - 0.0041339 * cos(2 * (l1 - l2)) - 0.0000387 * cos(l1 - pi3) -
                   0.0000214 * cos(l1 - pi4) + 0.0000170 * cos(l1 - l2) -
                   0.0000131 * cos(4 * (l1 - l2)) + 0.0000106 * cos(l1 - l3) -
                   0.0000066 * cos(l1 + pi3 - 2 * PI - 2 * G)),
        9.39657 * (1 + 0.0093848 * cos(l1 - l2) - 0.0003116 * cos(l2 - pi3) -
                   0.0001744 * cos(l2 - pi4) - 0.0001442 * cos(l2 - pi2) + 0.0000553 * cos(l2 - l3) +
                   0.0000523 * cos(l1 - l3) - 0.0000290 * cos(2 * (l1 - l2)) +
                   0.0000164 * cos(2 * (l2 - w2)) + 0.0000107 * cos(l1 - 2 * l3 + pi3) -
                   0.0000102 * cos(l2 - pi1) - 0.0000091 * cos(2 * (l1 - l3))),
        14.98832 * (1 - 0.0014388 * cos(l3 - pi3) - 0.0007917 * cos(l3 - pi4) +
                    0.0006342 * cos(l2 - l3) - 0.0001761 * cos(2 * (l3 - l4)) +
                    0.0000294 * cos(l3 - l4) - 0.0000156 * cos(3 * (l3 - l4)) +
                    0.0000156 * cos(l1 - l3) - 0.0000153 * cos(l1 - l2) +
                    0.0000070 * cos(2 * l2 - 3 * l3 + pi3) - 0.0000051 * cos(l3 + pi3 - 2 * PI - 2 * G)),
        26.36273 * (1 - 0.0073546 * cos(l4 - pi4) + 0.0001621 * cos(l4 - pi3) +
                    0.0000974 * cos(l3 - l4) - 0.0000543 * cos(l4 + pi4 - 2 * PI - 2 * G) -
                    0.0000271 * cos(2 * (l4 - pi4)) + 0.0000182 * cos(l4 - PI) +
                    0.0000177 * cos(2 * (l3 - l4)) - 0.0000167 * cos(2 * l4 - psi - w4) +
                    0.0000167 * cos(psi - w4) - 0.0000155 * cos(2 * (l4 - PI - G)) +
                    0.0000142 * cos(2 * (l4 - psi)) + 0.0000105 * cos(l1 - l4) +
                    0.0000092 * cos(l2 - l4) - 0.0000089 * cos(l4 - PI - G) -
                    0.0000062 * cos(l4 + pi4 - 2 * PI - 3 * G) + 0.0000048 * cos(2 * (l4 - w4)))};

    // Precession from B1950.0 to the date, added to the longitudes and psi.
    const double T0 = (jde - 2433282.423) / 36525.0;
    const double P = (1.3966626 * T0 + 0.0003088 * T0 * T0) * d;
    const double psiDate = psi + P;
    // Inclination of Jupiter's equator on its orbit.
    const double T1900 = (jde - 2415020.0) / 36525.0;
    const double I = (3.120262 + 0.0006 * T1900) * d;
    // Jupiter's orbit on the ecliptic of date (Meeus table 31.A).
    const double T = (jde - kJ2000) / 36525.0;
    const double node = (100.464407 + T * (1.0209774 + T * (0.00040315 + T * 0.000000404))) * d;
    const double incl = (1.303267 + T * (-0.0054965 + T * (0.00000466 - T * 0.000000002))) * d;

    // Jupiter's equator (x toward the node psi) to the ecliptic of date:
    // about x by I, about z by psi - node, about x by incl, about z by node.
    const Mat3 toEcliptic = Multiply(
        RotationZ(-node),
        Multiply(RotationX(-incl), Multiply(RotationZ(-(psiDate - node)), RotationX(-I))));

    GalileanPositions out{};
    for (int k = 0; k < 4; ++k) {
        const double lon = L[k] + P - psiDate;
        const double b = std::atan(tanB[k]);
        const Vec3 equatorial{R[k] * cos(lon) * cos(b), R[k] * sin(lon) * cos(b), R[k] * sin(b)};
        out.satellite[k] = Apply(toEcliptic, equatorial);
    }
    out.pole = Apply(toEcliptic, Vec3{0.0, 0.0, 1.0});
    return out;
}

} // namespace ephemlib::sat

namespace ephemlib::impl {

namespace {

// J2000 equatorial position (AU) of Galilean satellite n (1..4).
sat::Vec3 GalileanPositionJ2000(double t, int n)
{
    const sat::GalileanPositions p = sat::ComputeGalileanE5(t);
    const double auPerRadius = sat::kE5JupiterRadiusKm / sat::kKmPerAu;
    return sat::Apply(sat::EclipticOfDateToJ2000(2443000.5 + t), sat::Scaled(p.satellite[n - 1], auPerRadius));
}

} // namespace

bool JupiterSatPosition(double t, int n, double p[3])
{
    if (n < 1 || n > 4 || !std::isfinite(t)) return sat::FailWithZeroPosition(p);
    return sat::StorePosition(GalileanPositionJ2000(t, n), p);
}

bool JupiterSat(double t, int n, double st[6])
{
    if (n < 1 || n > 4 || !std::isfinite(t)) return sat::FailWithZeroState(st);
    // Step: 1/1000 of Io's period, a fifth of that of the others, keeps the
    // difference error below 1e-9 of the speed.
    static constexpr double kStep[4] = {0.0018, 0.0036, 0.0072, 0.0168};
    auto position = [n](double time) { return GalileanPositionJ2000(time, n); };
    return sat::StoreState(position(t), sat::DifferenceVelocity(position, t, kStep[n - 1]), st);
}

} // namespace ephemlib::impl
