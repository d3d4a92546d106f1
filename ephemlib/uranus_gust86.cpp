// UranusSat: Miranda, Ariel, Umbriel, Titania, Oberon by GUST86.
// Series, frequencies, phases, masses and the pole of the reference frame
// are transcribed from J. Laskar and R. A. Jacobson, "GUST86. An analytical
// ephemeris of the Uranian satellites", Astron. Astrophys. 188, 212 (1987),
// as distributed by the IMCCE (ftp.imcce.fr/pub/ephem/satel/gust86).
// Positions are the elliptic ones of the theory's elements. Velocities are
// five-point symmetric differences of those positions: the two-body velocity
// of the elements departs from the motion of the positions by up to 1.3e-4
// of the speed (the oblateness makes the longitude run ahead of the
// Keplerian mean motion).
#include "uranus_gust86.h"
#include "impl.h"

#include <cmath>
#include <initializer_list>

namespace ephemlib::sat {

namespace {

// One term of a series: a coefficient and an angle in radians.
struct Term {
    double coefficient;
    double angle;
};

// An empty list sums to 0.0.
double SumCos(std::initializer_list<Term> terms)
{
    double s = 0.0;
    for (const Term& t : terms) s += t.coefficient * std::cos(t.angle);
    return s;
}

double SumSin(std::initializer_list<Term> terms)
{
    double s = 0.0;
    for (const Term& t : terms) s += t.coefficient * std::sin(t.angle);
    return s;
}

// Frequencies (rad/day) and phases (rad) of the fundamental arguments:
// mean longitudes, proper perihelia and proper nodes.
constexpr double kYearDeg = kDegree / 365.25;
// Given in rad/day. The same values reappear, to their printed digits, as the t coefficients of
// el.lambda, with kPhaseN close to the constants there.
constexpr double kFreqN[5] = {4.44519055, 2.492952519, 1.516148111, 0.721718509, 0.46669212};
// Written in deg/year and scaled by kYearDeg to rad/day: 20.082 deg/year becomes about 9.60e-4
// rad/day.
constexpr double kFreqE[5] = {20.082 * kYearDeg, 6.217 * kYearDeg, 2.865 * kYearDeg, 2.078 * kYearDeg,
                              0.386 * kYearDeg};
// All node frequencies are negative, so every proper node regresses.
constexpr double kFreqI[5] = {-20.309 * kYearDeg, -6.288 * kYearDeg, -2.836 * kYearDeg, -1.843 * kYearDeg,
                              -0.259 * kYearDeg};
constexpr double kPhaseN[5] = {-0.238051, 3.098046, 2.285402, 0.856359, -0.915592};
constexpr double kPhaseE[5] = {0.611392, 2.408974, 2.067774, 0.735131, 0.426767};
constexpr double kPhaseI[5] = {5.702313, 0.395757, 0.589326, 1.746237, 4.206896};

// GM (km^3/s^2) of Uranus and of the satellites.
constexpr double kSatelliteGm[5] = {4.4, 86.1, 84.0, 230.0, 200.0};
// GM of the whole system. Gust86PositionJ2000 subtracts the five satellite values, which total
// 604.5, to leave Uranus alone.
constexpr double kUranusSystemGm = 5794554.5;

} // namespace

// t is in days. Index 0..3 selects Miranda to Titania, and any other value falls to the Oberon
// branch. The result gives n in rad/day, lambda, the eccentricity pair (k, h) and the inclination
// pair (q, p).
Gust86Elements ComputeGust86Elements(double t, int index)
{
    double an[5], ae[5], ai[5];
    for (int j = 0; j < 5; ++j) {
        // fmod keeps each angle within (-2 pi, 2 pi), with the sign of its argument, before the
        // angles are multiplied by up to 12 and combined. They are used only through cos and sin,
        // so the reduction keeps magnitudes small without changing any value.
        an[j] = std::fmod(kFreqN[j] * t + kPhaseN[j], kTwoPi);
        ae[j] = std::fmod(kFreqE[j] * t + kPhaseE[j], kTwoPi);
        ai[j] = std::fmod(kFreqI[j] * t + kPhaseI[j], kTwoPi);
    }
    // Short names for the reduced mean longitudes, used in the resonance arguments below.
    const double n0 = an[0], n1 = an[1], n2 = an[2], n3 = an[3], n4 = an[4];
    Gust86Elements el{};
    // The (k, h) and (q, p) pairs share their terms: k, q take cosines and
    // h, p sines of the same arguments.
    auto eccentricity = [&el](std::initializer_list<Term> terms) {
        el.k = SumCos(terms);
        el.h = SumSin(terms);
    };
    auto inclination = [&el](std::initializer_list<Term> terms) {
        el.q = SumCos(terms);
        el.p = SumSin(terms);
    };
    switch (index) {
    case 0: // Miranda
        // The linear part of el.lambda is not reduced, so lambda keeps growing with t. Only the
        // periodic arguments use the reduced n0 to n4.
        el.n = 4.44352267 + SumCos({{-3.492e-5, n0 - 3 * n1 + 2 * n2},
                                    {8.47e-6, 2 * n0 - 6 * n1 + 4 * n2},
                                    {1.31e-6, 3 * n0 - 9 * n1 + 6 * n2},
                                    {-5.228e-5, n0 - n1},
                                    {-1.3665e-4, 2 * n0 - 2 * n1}});
        el.lambda = 4.44519055 * t - 0.23805158 +
                    SumSin({{0.02547217, n0 - 3 * n1 + 2 * n2},
                            {-0.00308831, 2 * n0 - 6 * n1 + 4 * n2},
                            {-3.181e-4, 3 * n0 - 9 * n1 + 6 * n2},
                            {-3.749e-5, 4 * n0 - 12 * n1 + 8 * n2},
                            {-5.785e-5, n0 - n1},
                            {-6.232e-5, 2 * n0 - 2 * n1},
                            {-2.795e-5, 3 * n0 - 3 * n1}});
        // The first five terms are the proper modes ae[0] to ae[4], and Miranda's own mode has the
        // largest coefficient. The remaining terms are forced by the mean longitudes.
        eccentricity({{0.00131238, ae[0]}, {7.181e-5, ae[1]}, {6.977e-5, ae[2]}, {6.75e-6, ae[3]},
                      {6.27e-6, ae[4]}, {1.941e-4, n0}, {-1.2331e-4, -n0 + 2 * n1},
                      {3.952e-5, -2 * n0 + 3 * n1}});
        // Inclination uses only the five proper node modes, here and for every other satellite.
        inclination({{0.03787171, ai[0]}, {2.701e-5, ai[1]}, {3.076e-5, ai[2]}, {1.218e-5, ai[3]},
                     {5.37e-6, ai[4]}});
        break;
    case 1: // Ariel
        el.n = 2.49254257 + SumCos({{2.55e-6, n0 - 3 * n1 + 2 * n2},
                                    {-4.216e-5, n1 - n2},
                                    {-1.0256e-4, 2 * n1 - 2 * n2}});
        el.lambda = 2.49295252 * t + 3.09804641 +
                    SumSin({{-0.0018605, n0 - 3 * n1 + 2 * n2},
                            {2.1999e-4, 2 * n0 - 6 * n1 + 4 * n2},
                            {2.31e-5, 3 * n0 - 9 * n1 + 6 * n2},
                            {4.3e-6, 4 * n0 - 12 * n1 + 8 * n2},
                            {-9.011e-5, n1 - n2},
                            {-9.107e-5, 2 * n1 - 2 * n2},
                            {-4.275e-5, 3 * n1 - 3 * n2},
                            {-1.649e-5, 2 * n1 - 2 * n3}});
        eccentricity({{-3.35e-6, ae[0]}, {0.00118763, ae[1]}, {8.6159e-4, ae[2]}, {7.15e-5, ae[3]},
                      {5.559e-5, ae[4]}, {-8.46e-5, -n1 + 2 * n2}, {9.181e-5, -2 * n1 + 3 * n2},
                      {2.003e-5, -n1 + 2 * n3}, {8.977e-5, n1}});
        inclination({{-1.2175e-4, ai[0]}, {3.5825e-4, ai[1]}, {2.9008e-4, ai[2]}, {9.778e-5, ai[3]},
                     {3.397e-5, ai[4]}});
        break;
    case 2: // Umbriel
        // Umbriel's n includes a mixed term whose argument contains the proper perihelion ae[2].
        el.n = 1.5159549 + SumCos({{9.74e-6, n2 - 2 * n3 + ae[2]},
                                   {-1.06e-4, n1 - n2},
                                   {5.416e-5, 2 * n1 - 2 * n2},
                                   {-2.359e-5, n2 - n3},
                                   {-7.07e-5, 2 * n2 - 2 * n3},
                                   {-3.628e-5, 3 * n2 - 3 * n3}});
        el.lambda = 1.51614811 * t + 2.28540169 +
                    SumSin({{6.6057e-4, n0 - 3 * n1 + 2 * n2},
                            {-7.651e-5, 2 * n0 - 6 * n1 + 4 * n2},
                            {-8.96e-6, 3 * n0 - 9 * n1 + 6 * n2},
                            {-2.53e-6, 4 * n0 - 12 * n1 + 8 * n2},
                            {-5.291e-5, n2 - 4 * n3 + 3 * n4},
                            {-7.34e-6, n2 - 2 * n3 + ae[4]},
                            {-1.83e-6, n2 - 2 * n3 + ae[3]},
                            {1.4791e-4, n2 - 2 * n3 + ae[2]},
                            {-7.77e-6, n2 - 2 * n3 + ae[1]},
                            {9.776e-5, n1 - n2},
                            {7.313e-5, 2 * n1 - 2 * n2},
                            {3.471e-5, 3 * n1 - 3 * n2},
                            {1.889e-5, 4 * n1 - 4 * n2},
                            {-6.789e-5, n2 - n3},
                            {-8.286e-5, 2 * n2 - 2 * n3},
                            {-3.381e-5, 3 * n2 - 3 * n3},
                            {-1.579e-5, 4 * n2 - 4 * n3},
                            {-1.021e-5, n2 - n4},
                            {-1.708e-5, 2 * n2 - 2 * n4}});
        eccentricity({{-2.1e-7, ae[0]}, {-2.2795e-4, ae[1]}, {0.00390469, ae[2]}, {3.0917e-4, ae[3]},
                      {2.2192e-4, ae[4]}, {2.934e-5, n1}, {2.62e-5, n2}, {5.119e-5, -n1 + 2 * n2},
                      {-1.0386e-4, -2 * n1 + 3 * n2}, {-2.716e-5, -3 * n1 + 4 * n2}, {-1.622e-5, n3},
                      {5.4923e-4, -n2 + 2 * n3}, {3.47e-5, -2 * n2 + 3 * n3}, {1.281e-5, -3 * n2 + 4 * n3},
                      {2.181e-5, -n2 + 2 * n4}, {4.625e-5, n2}});
        inclination({{-1.086e-5, ai[0]}, {-8.151e-5, ai[1]}, {0.00111336, ai[2]}, {3.5014e-4, ai[3]},
                     {1.065e-4, ai[4]}});
        break;
    case 3: // Titania
        el.n = 0.72166316 + SumCos({{-2.64e-6, n2 - 2 * n3 + ae[2]},
                                    {-2.16e-6, 2 * n3 - 3 * n4 + ae[4]},
                                    {6.45e-6, 2 * n3 - 3 * n4 + ae[3]},
                                    {-1.11e-6, 2 * n3 - 3 * n4 + ae[2]},
                                    {-6.223e-5, n1 - n3},
                                    {-5.613e-5, n2 - n3},
                                    {-3.994e-5, n3 - n4},
                                    {-9.185e-5, 2 * n3 - 2 * n4},
                                    {-5.831e-5, 3 * n3 - 3 * n4},
                                    {-3.86e-5, 4 * n3 - 4 * n4},
                                    {-2.618e-5, 5 * n3 - 5 * n4},
                                    {-1.806e-5, 6 * n3 - 6 * n4}});
        el.lambda = 0.72171851 * t + 0.85635879 +
                    SumSin({{2.061e-5, n2 - 4 * n3 + 3 * n4},
                            {-2.07e-6, n2 - 2 * n3 + ae[4]},
                            {-2.88e-6, n2 - 2 * n3 + ae[3]},
                            {-4.079e-5, n2 - 2 * n3 + ae[2]},
                            {2.11e-6, n2 - 2 * n3 + ae[1]},
                            {-5.183e-5, 2 * n3 - 3 * n4 + ae[4]},
                            {1.5987e-4, 2 * n3 - 3 * n4 + ae[3]},
                            {-3.505e-5, 2 * n3 - 3 * n4 + ae[2]},
                            {-1.56e-6, 3 * n3 - 4 * n4 + ae[4]},
                            {4.054e-5, n1 - n3},
                            {4.617e-5, n2 - n3},
                            {-3.1776e-4, n3 - n4},
                            {-3.0559e-4, 2 * n3 - 2 * n4},
                            {-1.4836e-4, 3 * n3 - 3 * n4},
                            {-8.292e-5, 4 * n3 - 4 * n4},
                            {-4.998e-5, 5 * n3 - 5 * n4},
                            {-3.156e-5, 6 * n3 - 6 * n4},
                            {-2.056e-5, 7 * n3 - 7 * n4},
                            {-1.369e-5, 8 * n3 - 8 * n4}});
        eccentricity({{-2e-8, ae[0]}, {-1.29e-6, ae[1]}, {-3.2451e-4, ae[2]}, {9.3281e-4, ae[3]},
                      {0.00112089, ae[4]}, {3.386e-5, n1}, {1.746e-5, n3}, {1.658e-5, -n1 + 2 * n3},
                      {2.889e-5, n2}, {-3.586e-5, -n2 + 2 * n3}, {-1.786e-5, n3}, {-3.21e-5, n4},
                      {-1.7783e-4, -n3 + 2 * n4}, {7.9343e-4, -2 * n3 + 3 * n4}, {9.948e-5, -3 * n3 + 4 * n4},
                      {4.483e-5, -4 * n3 + 5 * n4}, {2.513e-5, -5 * n3 + 6 * n4}, {1.543e-5, -6 * n3 + 7 * n4}});
        inclination({{-1.43e-6, ai[0]}, {-1.06e-6, ai[1]}, {-1.4013e-4, ai[2]}, {6.8572e-4, ai[3]},
                     {3.7832e-4, ai[4]}});
        break;
    default: // Oberon
        el.n = 0.46658054 + SumCos({{2.08e-6, 2 * n3 - 3 * n4 + ae[4]},
                                    {-6.22e-6, 2 * n3 - 3 * n4 + ae[3]},
                                    {1.07e-6, 2 * n3 - 3 * n4 + ae[2]},
                                    {-4.31e-5, n1 - n4},
                                    {-3.894e-5, n2 - n4},
                                    {-8.011e-5, n3 - n4},
                                    {5.906e-5, 2 * n3 - 2 * n4},
                                    {3.749e-5, 3 * n3 - 3 * n4},
                                    {2.482e-5, 4 * n3 - 4 * n4},
                                    {1.684e-5, 5 * n3 - 5 * n4}});
        el.lambda = 0.46669212 * t - 0.9155918 +
                    SumSin({{-7.82e-6, n2 - 4 * n3 + 3 * n4},
                            {5.129e-5, 2 * n3 - 3 * n4 + ae[4]},
                            {-1.5824e-4, 2 * n3 - 3 * n4 + ae[3]},
                            {3.451e-5, 2 * n3 - 3 * n4 + ae[2]},
                            {4.751e-5, n1 - n4},
                            {3.896e-5, n2 - n4},
                            {3.5973e-4, n3 - n4},
                            {2.8278e-4, 2 * n3 - 2 * n4},
                            {1.386e-4, 3 * n3 - 3 * n4},
                            {7.803e-5, 4 * n3 - 4 * n4},
                            {4.729e-5, 5 * n3 - 5 * n4},
                            {3e-5, 6 * n3 - 6 * n4},
                            {1.962e-5, 7 * n3 - 7 * n4},
                            {1.311e-5, 8 * n3 - 8 * n4}});
        // Oberon's eccentricity series has no ae[0] term.
        eccentricity({{-3.5e-7, ae[1]}, {7.453e-5, ae[2]}, {-7.5868e-4, ae[3]}, {0.00139734, ae[4]},
                      {3.9e-5, n1}, {1.766e-5, -n1 + 2 * n4}, {3.242e-5, n2}, {7.975e-5, n3},
                      {7.566e-5, n4}, {1.3404e-4, -n3 + 2 * n4}, {-9.8726e-4, -2 * n3 + 3 * n4},
                      {-1.2609e-4, -3 * n3 + 4 * n4}, {-5.742e-5, -4 * n3 + 5 * n4},
                      {-3.241e-5, -5 * n3 + 6 * n4}, {-1.999e-5, -6 * n3 + 7 * n4},
                      {-1.294e-5, -7 * n3 + 8 * n4}});
        inclination({{-4.4e-7, ai[0]}, {-3.1e-7, ai[1]}, {3.689e-5, ai[2]}, {-5.9633e-4, ai[3]},
                     {4.5169e-4, ai[4]}});
        break;
    }
    return el;
}

Mat3 Gust86FrameToJ2000()
{
    // x axis on the B1950 equator at right ascension alpha - 90 deg, z axis
    // the pole; then B1950 to J2000 by the IAU 1976 precession.
    const double alpha = 76.6067 * kDegree, delta = 15.0320 * kDegree;
    // z is the unit vector of the pole at right ascension alpha and declination delta.
    const Vec3 z{std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
    // x lies in the B1950 equator and is perpendicular to z, since the dot product cos(delta)
    // cos(alpha) sin(alpha) - cos(delta) sin(alpha) cos(alpha) is 0.
    const Vec3 x{std::sin(alpha), -std::cos(alpha), 0.0};
    // y = z cross x, which completes a right-handed orthonormal set.
    const Vec3 y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    // The axes are stored as columns, so the matrix maps frame components to B1950 equatorial
    // components.
    const Mat3 toB1950{Vec3{x[0], y[0], z[0]}, Vec3{x[1], y[1], z[1]}, Vec3{x[2], y[2], z[2]}};
    return Multiply(EquatorOfDateToJ2000(kB1950), toB1950);
}

} // namespace ephemlib::sat

namespace ephemlib::impl {

namespace {

// J2000 equatorial position (AU) of satellite index 0..4 from its elements.
sat::Vec3 Gust86PositionJ2000(double t, int index)
{
    const sat::Gust86Elements el = sat::ComputeGust86Elements(t, index);
    double uranusGm = sat::kUranusSystemGm;
    // 5794554.5 - 604.5 leaves 5793950.0 for Uranus alone.
    for (double gm : sat::kSatelliteGm) uranusGm -= gm;
    // Two-body GM of Uranus plus this satellite, converted from km^3/s^2 by 86400^2 because n is
    // in rad/day.
    const double gm = (uranusGm + sat::kSatelliteGm[index]) * 86400.0 * 86400.0; // km^3/day^2
    // Kepler's third law, a^3 = GM / n^2. Miranda's n of about 4.4435 rad/day gives a of about
    // 129,900 km.
    const double a = std::cbrt(gm / (el.n * el.n));                                 // km
    const double e = std::hypot(el.k, el.h);
    const double varpi = std::atan2(el.h, el.k);
    // q and p are components of sin(i/2), so the inclination is 2 asin of their length, and
    // atan2(p, q) gives the node.
    const double inclination = 2.0 * std::asin(std::hypot(el.q, el.p));
    const double node = std::atan2(el.p, el.q);
    sat::Vec3 position, velocity;
    // Passes the argument of periapsis as varpi - node and the mean anomaly as lambda - varpi.
    sat::EllipseState(gm, a, e, inclination, node, varpi - node, el.lambda - varpi, position, velocity);
    // Built on the first call and reused afterwards.
    static const sat::Mat3 toJ2000 = sat::Gust86FrameToJ2000();
    // Converts km to AU.
    return sat::Scaled(sat::Apply(toJ2000, position), 1.0 / sat::kKmPerAu);
}

} // namespace

bool UranusSat(double t, int n, double st[6])
{
    // Checking n here keeps kStep[n - 1] and the 0..4 index within range.
    if (n < 1 || n > 5 || !std::isfinite(t)) return sat::FailWithZeroState(st);
    // Steps near 1/1000 of each period.
    static constexpr double kStep[5] = {0.0014, 0.0025, 0.0041, 0.0087, 0.0135};
    // n - 1 maps satellites 1..5 to the element indices 0..4.
    auto position = [n](double time) { return Gust86PositionJ2000(time, n - 1); };
    // The position and the difference velocity come from the same elliptic positions, in AU and AU
    // per day.
    return sat::StoreState(position(t), sat::DifferenceVelocity(position, t, kStep[n - 1]), st);
}

} // namespace ephemlib::impl
