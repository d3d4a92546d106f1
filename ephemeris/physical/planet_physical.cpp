#include "ephemeris/physical/planet_physical.h"

#include "core/engine/engine_results.h"
#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/math/angle.h"
#include "core/math/rotations.h"
#include "core/math/vectors.h"
#include "core/time/time_scales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const PlanetRadiusRow PlanetRadii[9] = {
    {2439.7, 2439.7}, {6051.8, 6051.8}, {0.0, 0.0},         {3397.0, 3375.0}, {71492.0, 66854.0},
    {60268.0, 54364.0}, {25559.0, 24973.0}, {24764.0, 24341.0}, {1195.0, 1195.0},
};

const PlanetRotationRow PlanetRotationElements[9] = {
    {281.01, -0.033, 61.45, -0.005, 329.68, 6.1385025},
    {272.76, 0.0, 67.16, 0.0, 160.2, -1.4813688},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {317.681, -0.108, 52.886, -0.061, 176.901, 350.891983},
    {268.05, -0.009, 64.49, 0.003, 284.95, 870.5360000},
    {40.589, -0.036, 83.537, -0.004, 38.9, 810.7939024},
    {257.311, 0.0, -15.175, 0.0, 203.81, -501.1600928},
    {299.36, 0.0, 43.46, 0.0, 253.18, 536.3128492},
    {313.02, 0.0, 9.09, 0.0, 236.77, -56.3623195},
};

const PlanetMagnitudeRow PlanetMagnitudeCoefficients[9] = {
    {-0.42, 3.8, -2.73, 2.0}, {-4.4, 0.09, 2.39, -0.65}, {-3.86, 0.0, 0.0, 0.0},
    {-1.52, 1.6, 0.0, 0.0},   {-9.4, 0.5, 0.0, 0.0},     {-8.88, 4.4, 0.0, 0.0},
    {-7.19, 0.28, 0.0, 0.0},  {-6.87, 0.0, 0.0, 0.0},    {-1.01, 4.1, 0.0, 0.0},
};

double PlanetMagnitude(BodyId body, double phaseDegrees, double rDelta)
{
    const double distances = 5.0 * std::log10(rDelta);
    if (body == MercuryId) {
        // Mallama and Hilton (2018), "Computing apparent planetary
        // magnitudes for The Astronomical Almanac", Astronomy and Computing
        // 25, 10: the coefficients of a, a^2, ... a^6 as published, the phase
        // angle a in degrees.
        constexpr double phaseCoefficients[6] = {6.3280e-02,  -1.6336e-03, 3.3644e-05,
                                                 -3.4265e-07, 1.6893e-09,  -3.0334e-12};
        double phaseTerm = 0.0;
        for (int k = 5; k >= 0; --k)
            phaseTerm = (phaseTerm + phaseCoefficients[k]) * phaseDegrees;
        return -0.613 + phaseTerm + distances;
    }
    const PlanetMagnitudeRow& law = PlanetMagnitudeCoefficients[body / 100 - 1];
    const double x = phaseDegrees / 100.0;
    return law.A0 + x * (law.A1 + x * (law.A2 + x * law.A3)) + distances;
}

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double RadiansPerDegree = Pi / 180.0;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double CenturiesPerDay = 2.7378507871321012e-05;
constexpr double LightDaysPerAU = 0.0057755183298927;
constexpr double LightMinutesPerAU = 8.3167464;
// Seconds of arc subtended by one km at one AU.
constexpr double ArcsecondsPerKmAtAU = 0.00137879507375;

using Vec3 = double[3];

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const double a[3]) { return std::sqrt(Dot(a, a)); }

void Scale(double v[3], double factor)
{
    for (int k = 0; k < 3; ++k)
        v[k] *= factor;
}

// out = a x b.
void Cross(const double a[3], const double b[3], double out[3]) { CrossProduct(b, a, out); }

void UnitFromAngles(double longitude, double latitude, double out[3])
{
    out[0] = std::cos(latitude) * std::cos(longitude);
    out[1] = std::cos(latitude) * std::sin(longitude);
    out[2] = std::sin(latitude);
}

double Sign(double x) { return x > 0.0 ? 1.0 : x < 0.0 ? -1.0 : 0.0; }

// A planetocentric latitude (its sine given) as a planetographic one.
double PlanetographicLatitude(double sine, double g) { return std::atan(g * std::tan(std::asin(sine))); }

int RowOf(BodyId body) { return body / 100 - 1; }

bool IsPhysicalPlanet(BodyId body)
{
    return body % 100 == 0 && body >= MercuryId && body <= PlutoId && body != EarthId;
}

// The north pole n and the prime meridian q of the planet on the true
// equator and equinox of the date (unit vectors). The elements count W from
// the ascending node of the planet's equator on the J2000 equator, so both
// are built there and turned to the date together.
void PlanetAxesOfDate(Instant tt, double alpha0, double delta0, double W, double n[3], double q[3])
{
    double pole[3];
    UnitFromAngles(alpha0, delta0, pole);
    const double node[3] = {-std::sin(alpha0), std::cos(alpha0), 0.0};
    double quarter[3];
    Cross(pole, node, quarter);
    double meridian[3];
    for (int k = 0; k < 3; ++k)
        meridian[k] = std::cos(W) * node[k] + std::sin(W) * quarter[k];
    double precession[9];
    double nutation[9];
    double both[9];
    EquatorPrecessionByModel(tt, J2000Instant, precession);
    NutationMatrixByModel(tt, nutation);
    MultiplyMatrices3(precession, nutation, both);
    MatrixTimesVector3(both, pole, n);
    MatrixTimesVector3(both, meridian, q);
    Scale(n, 1.0 / Length(n));
    Scale(q, 1.0 / Length(q));
}

// A 3 x 3 rotation of the axes about `axis` by `angle`, as a matrix.
void AxisRotationMatrix(double angle, int axis, double m[9])
{
    for (int column = 0; column < 3; ++column) {
        double e[3] = {0.0, 0.0, 0.0};
        e[column] = 1.0;
        RotateAboutAxis(angle, axis, e);
        for (int row = 0; row < 3; ++row)
            m[3 * row + column] = e[row];
    }
}

// out = a . b (b applied first).
void Then(const double a[9], const double b[9], double out[9]) { MultiplyMatrices3(b, a, out); }

}  // namespace

PlanetOrientation PlanetOrientationAt(BodyId body, double days, double lightDays)
{
    PlanetOrientation out;
    if (!IsPhysicalPlanet(body))
        return out;
    const PlanetRotationRow& spin = PlanetRotationElements[RowOf(body)];
    const double T = days * CenturiesPerDay;
    out.alpha0 = spin.A + spin.dA * T;
    out.delta0 = spin.D + spin.dD * T;
    out.W = RadiansInFullTurn((spin.W0 + spin.W1 * (days - lightDays)) * RadiansPerDegree);
    if (body == NeptuneId) {
        // The periodic terms of Neptune's pole, in degrees as the table is.
        const double N = 6.245660728261709 + 0.9130864514733535 * T;
        out.alpha0 += 0.012217304763960306 * std::sin(N) * DegreesPerRadian;
        out.delta0 -= 0.00890117918517108 * std::cos(N) * DegreesPerRadian;
        out.W = RadiansInFullTurn(out.W - 0.008377580409572781 * std::sin(N));
    }
    return out;
}

bool SaturnRingGeometry(Instant t, double ring[RingValueCount])
{
    const Instant tt = ConvertToTT(t);
    const double d = InstantToTTJD(tt) - 2451545.0;
    const double T = d * CenturiesPerDay;
    const double epsilon = MeanObliquityByModel(tt);

    double geocentric[8];
    if (ComputeBodyState(tt, SaturnId, EarthId, "00PA", geocentric))
        return true;
    const double Delta = Length(geocentric);
    const double alpha = RadiansInFullTurn(std::atan2(geocentric[1], geocentric[0]));
    const double delta = std::asin(geocentric[2] / Delta);

    // The ring plane on the ecliptic of date, then against the mean equator.
    const double i = 0.49000495740859235 + (0.000004 * T - 0.012998) * T * RadiansPerDegree;
    const double Omega = 2.9584809115180324 + (1.394681 + 0.000412 * T) * T * RadiansPerDegree;
    const double N = RadiansInFullTurn(std::atan2(std::sin(i) * std::sin(Omega),
                                           std::sin(epsilon) * std::cos(i) +
                                               std::cos(epsilon) * std::sin(i) * std::cos(Omega)));
    const double J = std::acos(std::cos(epsilon) * std::cos(i) - std::sin(epsilon) * std::sin(i) * std::cos(Omega));
    const double U = RadiansInFullTurn(std::atan2(std::cos(J) * std::cos(delta) * std::sin(alpha - N) +
                                               std::sin(J) * std::sin(delta),
                                           std::cos(delta) * std::cos(alpha - N)));

    // Saturn's pole of date.
    double pole[3];
    UnitFromAngles((40.66 - 0.036 * T) * RadiansPerDegree, (83.52 - 0.004 * T) * RadiansPerDegree, pole);
    double precession[9];
    EquatorPrecessionByModel(tt, J2000Instant, precession);
    MatrixTimesVector3(precession, pole, pole);
    const double alphaP = RadiansInFullTurn(std::atan2(pole[1], pole[0]));
    const double deltaP = std::asin(pole[2] / Length(pole));
    const double B = std::asin(-std::cos(deltaP) * std::cos(delta) * std::cos(alpha - alphaP) -
                               std::sin(delta) * std::sin(deltaP));
    const double P = std::atan2(-std::cos(deltaP) * std::sin(alpha - alphaP),
                                std::sin(deltaP) * std::cos(delta) -
                                    std::cos(deltaP) * std::sin(delta) * std::cos(alpha - alphaP));

    // The Sun side: Saturn's heliocentric direction at the light-retarded time.
    double heliocentric[8];
    if (ComputeBodyState(tt, SaturnId, SunId, "0EP0", heliocentric))
        return true;
    const double tau = (Length(heliocentric) + Delta) * LightDaysPerAU;
    double retarded[3];
    for (int k = 0; k < 3; ++k)
        retarded[k] = heliocentric[k] - heliocentric[k + 3] * tau;
    const double lambda = RadiansInFullTurn(std::atan2(retarded[1], retarded[0]));
    const double beta = std::asin(retarded[2] / Length(retarded));
    const double Tr = (d - tau) * CenturiesPerDay;
    const double iJ2000 = 0.489919796148352 - 8.097367798e-06 * Tr;
    const double OmegaJ2000 = 2.95863609819964 - 0.000216389411321 * Tr;

    double M[9];
    double step[9];
    double ecliptic[9];
    AxisRotationMatrix(-iJ2000, 'X', M);
    AxisRotationMatrix(-OmegaJ2000, 'Z', step);
    Then(step, M, M);
    EclipticPrecessionByModel(tt, J2000Instant, ecliptic);
    Then(ecliptic, M, M);
    AxisRotationMatrix(lambda + Pi, 'Z', step);
    Then(step, M, M);
    AxisRotationMatrix(beta, 'Y', step);
    Then(step, M, M);

    ring[RingMajorAxis] = 0.10477777777777778 / Delta;
    ring[RingMinorAxis] = ring[RingMajorAxis] * std::fabs(std::sin(B));
    ring[RingU] = U;
    ring[RingB] = B;
    ring[RingP] = P;
    ring[RingSunU] = RadiansInFullTurn(std::atan2(-M[1], -M[0]));
    ring[RingSunB] = std::asin(M[2]);
    ring[RingSunP] = -std::atan2(M[5], M[8]);
    return false;
}

double SaturnRingMagnitudeTerm(Instant t)
{
    double ring[RingValueCount];
    if (SaturnRingGeometry(t, ring))
        return 0.0;
    const double sinB = std::sin(ring[RingB]);
    return 1.25 * sinB * sinB - 2.6 * std::fabs(sinB);
}

bool PlanetPhysicalEphemeris(BodyId body, double rotation[RotationValueCount], int mode, Instant t,
                             double illumination[IlluminationValueCount])
{
    if (!IsPhysicalPlanet(body))
        return true;
    const Instant tt = ConvertToTT(t);
    const double days = InstantToTTJD(tt) - 2451545.0;
    const int row = RowOf(body);
    const PlanetRadiusRow& radii = PlanetRadii[row];
    const PlanetRotationRow& spin = PlanetRotationElements[row];
    const double f = (radii.equatorial - radii.polar) / radii.equatorial;
    const double g = (radii.equatorial / radii.polar) * (radii.equatorial / radii.polar);

    // The Sun first, so that the values the engine leaves behind are the body's.
    double sun[8];
    double planet[8];
    if (ComputeBodyState(tt, SunId, EarthId, "00NA", sun))
        return true;
    if (ComputeBodyState(tt, body, EarthId, "00NA", planet))
        return true;
    const double lightDistance = LightTimeDistance;
    const double elongation = LastElongation;

    const PlanetOrientation orientation = PlanetOrientationAt(body, days, lightDistance * LightDaysPerAU);
    double n[3];
    double q[3];
    PlanetAxesOfDate(tt, orientation.alpha0 * RadiansPerDegree, orientation.delta0 * RadiansPerDegree,
                     orientation.W, n, q);

    // Towards the Sun (s) and towards the Earth (e) from the planet.
    double s[3];
    double e[3];
    SubtractVectors(sun, planet, s, 3);
    const double r = Length(s);
    Scale(s, 1.0 / r);
    const double Delta = Length(planet);
    for (int k = 0; k < 3; ++k)
        e[k] = -planet[k] / Delta;

    // The axis c = q x n completes the planet's frame.
    double c[3];
    Cross(q, n, c);
    const double sigma = Sign(spin.W1);

    const double subEarthLongitude = RadiansInFullTurn(std::atan2(sigma * Dot(c, e), Dot(q, e)));
    const double subEarthLatitude = PlanetographicLatitude(Dot(e, n), g);
    const double equatorialSD = radii.equatorial / lightDistance * ArcsecondsPerKmAtAU;
    const double sinLatitude = std::sin(subEarthLatitude);
    // The outline of the spheroid seen from the Earth, whose line of sight
    // makes the planetocentric angle B with the equator plane (sin B = e . n):
    // its polar semi-diameter is sqrt(sin^2 B + (1 - f)^2 cos^2 B) of the
    // equatorial one, and the pole itself lies (1 - f) cos B of it from the
    // centre.
    const double sinB = Dot(e, n);
    const double flattened = (1.0 - f) * (1.0 - f);
    const double polarSD = std::sqrt(sinB * sinB + flattened * (1.0 - sinB * sinB)) * equatorialSD;
    const double polarRadiusSD = (1.0 - f) * equatorialSD;

    // The sky axes at the planet: east and north, of unit length.
    const double celestialPole[3] = {0.0, 0.0, 1.0};
    double east[3];
    double north[3];
    Cross(e, celestialPole, east);
    Scale(east, 1.0 / Length(east));
    Cross(east, e, north);
    const double poleX = Dot(east, n);
    const double poleY = Dot(north, n);
    const double poleDistance = std::hypot(poleX, poleY) * Sign(sinB) * polarRadiusSD;
    const double polePositionAngle = RadiansInFullTurn(std::atan2(poleX, poleY));

    const double subSolarLongitude = RadiansInFullTurn(std::atan2(sigma * Dot(c, s), Dot(q, s)));
    const double subSolarLatitude = PlanetographicLatitude(Dot(s, n), g);

    const double phase = std::acos(std::clamp(Dot(e, s), -1.0, 1.0));
    const double sinSolar = std::sin(subSolarLatitude);
    const double X = (2.0 - f) * f * sinSolar * sinSolar;
    const double subSolarDistance = Sign(std::cos(phase)) * std::sin(phase) * (1.0 - (0.125 * X + 0.5) * X) *
                                    equatorialSD;
    const double subSolarPositionAngle = RadiansInFullTurn(std::atan2(Dot(east, s), Dot(north, s)));

    rotation[RotSubEarthLongitude] = subEarthLongitude;
    rotation[RotSubEarthLatitude] = subEarthLatitude;
    rotation[RotSubSolarLongitude] = subSolarLongitude;
    rotation[RotSubSolarLatitude] = subSolarLatitude;
    rotation[RotSubSolarDistance] = subSolarDistance;
    rotation[RotSubSolarPositionAngle] = subSolarPositionAngle;
    rotation[RotPoleDistance] = poleDistance;
    rotation[RotPolePositionAngle] = polePositionAngle;

    illumination[IllumLightTime] = lightDistance * LightMinutesPerAU;
    illumination[IllumElongation] = elongation;
    illumination[IllumEquatorialSemiDiameter] = equatorialSD;
    illumination[IllumPolarSemiDiameter] = polarSD;
    if (mode != PhysicalAll)
        return false;

    const double k = (1.0 + std::cos(phase)) / 2.0;
    const double phaseDegrees = phase * DegreesPerRadian;
    double magnitude = PlanetMagnitude(body, phaseDegrees, r * Delta);
    if (body == SaturnId)
        magnitude += SaturnRingMagnitudeTerm(tt);
    const double cosPA = std::cos(subSolarPositionAngle - polePositionAngle);
    illumination[IllumMagnitude] = magnitude;
    illumination[IllumSurfaceBrightness] = magnitude + 2.5 * std::log10(Pi * k * equatorialSD * polarSD);
    illumination[IllumFraction] = k;
    illumination[IllumPhaseAngle] = phaseDegrees;
    illumination[IllumDefect] = 2.0 * (1.0 - k) * (1.0 - cosPA * cosPA * sinLatitude * sinLatitude) * equatorialSD;
    return false;
}
