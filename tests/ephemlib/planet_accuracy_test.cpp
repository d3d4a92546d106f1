// The analytic theories against the DE405 file, 1960-2060.
#include "ephemlib/ephemlib.h"
#include "jpl_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kArcsecond = 3.14159265358979323846 / (180.0 * 3600.0);
constexpr double kAuKm = 149597870.691;
constexpr double kFirstJD = 2436934.5; // 1960 January 1
constexpr double kLastJD = 2473459.5;  // 2060 January 1
constexpr double kStepDays = 73.3;     // about 500 dates, every phase of the inner planets

constexpr int kJplSun = 11, kJplBarycentre = 12, kJplEarth = 3, kJplMoon = 10;

double Angle(const double a[3], const double b[3])
{
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                             a[0] * b[1] - a[1] * b[0]};
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot);
}

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1])
                     + (a[2] - b[2]) * (a[2] - b[2]));
}

class PlanetAccuracy : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(JPLopen(JplFixture(kDe405))); }

    // Largest direction error (arcseconds) and distance error (km) of
    // Planet(body) against the file's target - centre over the span.
    void Compare(int body, int target, int centre, double& worstAngle, double& worstKm)
    {
        worstAngle = 0.0;
        worstKm = 0.0;
        for (double jd = kFirstJD; jd <= kLastJD; jd += kStepDays) {
            std::vector<double> d{std::floor(jd), jd - std::floor(jd)};
            double theory[6], file[6];
            ASSERT_FALSE(Planet(d, body, theory)) << "JD " << jd;
            ASSERT_FALSE(JPLeph(d, target, centre, file)) << "JD " << jd;
            worstAngle = std::max(worstAngle, Angle(theory, file) / kArcsecond);
            worstKm = std::max(worstKm, Distance(theory, file) * kAuKm);
        }
    }
};

struct HeliocentricCase {
    int body;
    int jplNumber;
    double arcseconds;
};

// Heliocentric directions: 0.1" for Mercury to Mars, 0.5" for Jupiter and
// Saturn, 3" for Uranus, 5" for Neptune.
TEST_F(PlanetAccuracy, HeliocentricDirectionsOfThePlanets)
{
    const HeliocentricCase cases[] = {
        {100, 1, 0.1}, {200, 2, 0.1}, {300, kJplEarth, 0.1}, {400, 4, 0.1},
        {500, 5, 0.5}, {600, 6, 0.5}, {700, 7, 3.0},         {800, 8, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        double angle, km;
        Compare(c.body, c.jplNumber, kJplSun, angle, km);
        EXPECT_LT(angle, c.arcseconds);
        RecordProperty("body" + std::to_string(c.body) + "_arcsec", std::to_string(angle));
    }
}

// The geocentric Moon within 0.5" and 1 km.
TEST_F(PlanetAccuracy, GeocentricMoon)
{
    double angle, km;
    Compare(301, kJplMoon, kJplEarth, angle, km);
    EXPECT_LT(angle, 0.5);
    EXPECT_LT(km, 1.0);
    RecordProperty("arcsec", std::to_string(angle));
    RecordProperty("km", std::to_string(km));
}

// Pluto, integrated from DE405's own state at J2000, within 1".
TEST_F(PlanetAccuracy, HeliocentricPluto)
{
    double angle, km;
    Compare(900, 9, kJplSun, angle, km);
    EXPECT_LT(angle, 1.0);
    RecordProperty("arcsec", std::to_string(angle));
}

// The Sun about the barycentre within 20 km.
TEST_F(PlanetAccuracy, SunAboutTheBarycentre)
{
    double angle, km;
    Compare(1, kJplSun, kJplBarycentre, angle, km);
    EXPECT_LT(km, 20.0);
    RecordProperty("km", std::to_string(km));
}

} // namespace
