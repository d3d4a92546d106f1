// The planetographic longitudes of the sub-Earth and sub-solar points
// against the IAU definition of the rotation elements, computed here apart
// from the program's own construction: the engine's apparent directions of
// date are turned back to the J2000 equator with ERFA's matrices of the
// model in use (eraPn00a's precession and nutation, without the frame bias,
// for the IERS model; eraPnm80 for the IAU 1976/1980 one), and the body's
// frame is built in J2000 from alpha0, delta0 and W as the IAU/WGCCRE
// reports define it, W counted from the node of the planet's equator on the
// J2000 equator, at the time the light left the planet.
//
// The elements (degrees; T in Julian centuries and d in days from J2000):
//   Mercury  281.01 - 0.033 T, 61.45 - 0.005 T, 329.68 + 6.1385025 d
//            (Seidelmann et al. 2002, the IAU/WGCCRE 2000 report)
//   Venus    272.76, 67.16, 160.20 - 1.4813688 d (2000 and 2009 reports)
//   Mars     317.681 - 0.108 T, 52.886 - 0.061 T, 176.901 + 350.8919830 d
//            (the IAU/WGCCRE reports before 2000: Davies et al. 1992, 1996)
//   Jupiter  268.05 - 0.009 T, 64.49 + 0.003 T, 284.95 + 870.5360000 d
//            (the pole of the 2000 report; System III at the rate of the
//            2006 and 2009 reports, Archinal et al. 2011)
//   Saturn   40.589 - 0.036 T, 83.537 - 0.004 T, 38.90 + 810.7939024 d
//            (2000 and 2009 reports)
//   Uranus   257.311, -15.175, 203.81 - 501.1600928 d (2000 and 2009)
//   Neptune  299.36 + 0.70 sin N, 43.46 - 0.51 cos N,
//            253.18 + 536.3128492 d - 0.48 sin N, N = 357.85 + 52.316 T
//            (2000 and 2009)
//   Pluto    313.02, 9.09, 236.77 - 56.3623195 d (the 2000 report)
#include "ephemeris/physical/planet_physical.h"

#include "core/engine/iers_model.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"

#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct IauElements {
    BodyId body;
    double A, dA, D, dD, W0, W1;
};

constexpr IauElements Elements[] = {
    {MercuryId, 281.01, -0.033, 61.45, -0.005, 329.68, 6.1385025},
    {VenusId, 272.76, 0.0, 67.16, 0.0, 160.20, -1.4813688},
    {MarsId, 317.681, -0.108, 52.886, -0.061, 176.901, 350.8919830},
    {JupiterId, 268.05, -0.009, 64.49, 0.003, 284.95, 870.5360000},
    {SaturnId, 40.589, -0.036, 83.537, -0.004, 38.90, 810.7939024},
    {UranusId, 257.311, 0.0, -15.175, 0.0, 203.81, -501.1600928},
    {NeptuneId, 299.36, 0.0, 43.46, 0.0, 253.18, 536.3128492},
};
constexpr IauElements Pluto = {PlutoId, 313.02, 0.0, 9.09, 0.0, 236.77, -56.3623195};

// 1600 January 1, 2000 January 1 12h and 2400 January 1, TT; Pluto's
// theory holds from 1700 to 2100 (January 2, 1700 and January 1, 2100).
constexpr double Dates[] = {2305447.5, 2451545.0, 2597641.5};
constexpr double PlutoDates[] = {2341973.5, 2451545.0, 2488069.5};

// Light time for one AU, in days.
constexpr double LightDaysPerAU = ERFA_AULT / ERFA_DAYSEC;

// The precession-nutation matrix of the model in use, J2000 to the true
// equator and equinox of the date.
void PrecessionNutation(double jd, double rnp[3][3])
{
    if (IersModelFlag != 0) {
        double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
        eraPn00a(jd, 0.0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
        eraRxr(rn, rp, rnp);
    } else {
        eraPnm80(jd, 0.0, rnp);
    }
}

struct Longitudes {
    double subEarth; // degrees in [0, 360)
    double subSolar;
};

double Normalized(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// The planetographic longitude of a direction from the planet (J2000), in
// the body frame of rotation matrix r: west longitude for a prograde
// rotator, east for a retrograde one.
double PlanetographicLongitude(double r[3][3], double direction[3], double W1)
{
    double body[3];
    eraRxp(r, direction, body);
    const double east = std::atan2(body[1], body[0]) * ERFA_DR2D;
    return Normalized(W1 > 0.0 ? -east : east);
}

Longitudes IauLongitudes(const IauElements& el, double jd)
{
    double planet[8] = {};
    double sun[8] = {};
    const Instant t = InstantFromJD(TimeScaleTT, jd);
    EXPECT_FALSE(ComputeBodyState(t, SunId, EarthId, "00NA", sun));
    EXPECT_FALSE(ComputeBodyState(t, el.body, EarthId, "00NA", planet));

    double rnp[3][3];
    PrecessionNutation(jd, rnp);
    double toEarth[3], toSun[3];
    for (int k = 0; k < 3; ++k) {
        toEarth[k] = -planet[k];
        toSun[k] = sun[k] - planet[k];
    }
    double earthJ2000[3], sunJ2000[3];
    eraTrxp(rnp, toEarth, earthJ2000);
    eraTrxp(rnp, toSun, sunJ2000);

    // The planet's orientation when the light left it.
    const double d = jd - ERFA_DJ00 - eraPm(planet) * LightDaysPerAU;
    const double T = d / ERFA_DJC;
    double alpha0 = el.A + el.dA * T;
    double delta0 = el.D + el.dD * T;
    double W = el.W0 + el.W1 * d;
    if (el.body == NeptuneId) {
        const double N = (357.85 + 52.316 * T) * ERFA_DD2R;
        alpha0 += 0.70 * std::sin(N);
        delta0 -= 0.51 * std::cos(N);
        W -= 0.48 * std::sin(N);
    }
    double r[3][3];
    eraIr(r);
    eraRz((90.0 + alpha0) * ERFA_DD2R, r);
    eraRx((90.0 - delta0) * ERFA_DD2R, r);
    eraRz(std::fmod(W, 360.0) * ERFA_DD2R, r);
    return {PlanetographicLongitude(r, earthJ2000, el.W1), PlanetographicLongitude(r, sunJ2000, el.W1)};
}

Longitudes ProgramLongitudes(BodyId body, double jd)
{
    double rotation[RotationValueCount] = {};
    double illumination[IlluminationValueCount] = {};
    EXPECT_FALSE(PlanetPhysicalEphemeris(body, rotation, PhysicalRotation, InstantFromJD(TimeScaleTT, jd),
                                         illumination));
    return {rotation[RotSubEarthLongitude] * ERFA_DR2D, rotation[RotSubSolarLongitude] * ERFA_DR2D};
}

double Apart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

class PlanetMeridianTest : public ::testing::TestWithParam<int> {
protected:
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
};

void ExpectIauLongitudes(const IauElements& el, double jd)
{
    const Longitudes expected = IauLongitudes(el, jd);
    const Longitudes shown = ProgramLongitudes(el.body, jd);
    EXPECT_LT(Apart(shown.subEarth, expected.subEarth), 0.01)
        << "body " << el.body << " JD " << jd << ": " << shown.subEarth << " for " << expected.subEarth;
    EXPECT_LT(Apart(shown.subSolar, expected.subSolar), 0.01)
        << "body " << el.body << " JD " << jd << ": " << shown.subSolar << " for " << expected.subSolar;
}

TEST_P(PlanetMeridianTest, LongitudesFollowTheIauDefinitionInJ2000From1600To2400)
{
    IersModelFlag = static_cast<std::uint8_t>(GetParam());
    for (const IauElements& el : Elements)
        for (double jd : Dates)
            ExpectIauLongitudes(el, jd);
    for (double jd : PlutoDates)
        ExpectIauLongitudes(Pluto, jd);
}

INSTANTIATE_TEST_SUITE_P(BothModels, PlanetMeridianTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param != 0 ? "Iers" : "Iau");
                         });

// Astronomy Engine 2.1.19 (RotationAxis at the time the light left the
// planet, GeoVector with aberration for the direction and without it for
// the light time), whose elements for Venus and Saturn are those above:
// Venus' east and Saturn's west longitude of the sub-Earth point, degrees.
// Saturn in 2400 was shown at 150.74 deg while W was counted from the node
// on the true equator of the date.
TEST(PlanetMeridian, SubEarthLongitudesOfAstronomyEngine)
{
    testing_support::EngineGlobalsGuard engine;
    testing_support::TimeGlobalsGuard time;
    struct Case {
        BodyId body;
        double jd;
        double longitude;
    };
    const Case cases[] = {
        {VenusId, 2305447.5, 216.4411},  {VenusId, 2451545.0, 258.8031},  {VenusId, 2597641.5, 343.2772},
        {SaturnId, 2305447.5, 249.2796}, {SaturnId, 2451545.0, 270.2610}, {SaturnId, 2597641.5, 146.1435},
    };
    for (const Case& c : cases)
        EXPECT_LT(Apart(ProgramLongitudes(c.body, c.jd).subEarth, c.longitude), 0.01)
            << "body " << c.body << " JD " << c.jd << ": " << ProgramLongitudes(c.body, c.jd).subEarth;
}

} // namespace
