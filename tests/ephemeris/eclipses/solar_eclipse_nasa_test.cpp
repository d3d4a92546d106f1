// The eclipse engine against NASA's Besselian elements of every solar
// eclipse from 1500 to 2500 (F. Espenak, NASA GSFC, as tabulated in the npm
// package astronomy-bundle 7.7.7), each run with NASA's dT.
#include "tests/ephemeris/eclipses/nasa_besselian_elements.h"
#include "tests/support/engine_globals_guard.h"
#include "tests/support/time_globals_guard.h"

#include "core/bodies/body_id.h"
#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace eclipse;
using testing_support::EngineGlobalsGuard;
using testing_support::TimeGlobalsGuard;

constexpr double SecondsPerDay = 86400.0;

// NASA's elements at an instant, with l1 and l2 brought to our lunar
// radius: l = (z +- k / sin f) tan f changes by +-dk / cos f.
struct ReferenceElements {
    double x, y, d, l1, l2, tanF1, tanF2;
};

ReferenceElements ReferenceAt(const nasa::Eclipse& n, double jd)
{
    const double h = n.Hours(jd);
    const double cosF1 = 1.0 / std::sqrt(1.0 + n.tanF1 * n.tanF1);
    const double cosF2 = 1.0 / std::sqrt(1.0 + n.tanF2 * n.tanF2);
    return {nasa::Eclipse::At(n.x, h),
            nasa::Eclipse::At(n.y, h),
            nasa::Eclipse::At(n.d, h) * RadiansPerDegree,
            nasa::Eclipse::At(n.l1, h) + (MoonRadius - nasa::PenumbraMoonRadius) / cosF1,
            nasa::Eclipse::At(n.l2, h) - (MoonRadius - nasa::UmbraMoonRadius) / cosF2,
            n.tanF1,
            n.tanF2};
}

// The type and magnitude NASA's elements give by the engine's rules.
struct ReferenceClass {
    int type;
    double gamma;
    double magnitude;
    // Within the elements' tolerance of a boundary between two types.
    bool nearBoundary;
};

// Our gamma differs from NASA's by the elements' tolerance and the lunar
// declination shift (up to 1.8e-4).
constexpr double BoundaryMargin = 5e-4;

ReferenceClass ClassifyReference(const nasa::Eclipse& n)
{
    const ReferenceElements r = ReferenceAt(n, n.Greatest());
    const double m = std::hypot(r.x, r.y);
    const double rho1 = Rho1(r.d);
    const double y1 = r.y / rho1;
    if (m > CentralLimit) {
        const double k = 1.0 / std::hypot(r.x, y1);
        const double magnitude = (r.l1 - (m - m * k)) / (r.l1 + r.l2);
        int type = PartialEclipse;
        if (m < std::fabs(r.l2) + CentralLimit)
            type = r.l2 > 0 ? NonCentralAnnularEclipse : NonCentralTotalEclipse;
        const bool near = std::fabs(m - CentralLimit) < BoundaryMargin || std::fabs(magnitude) < 0.001 ||
                          std::fabs(m - std::fabs(r.l2) - CentralLimit) < BoundaryMargin;
        return {magnitude > 0 ? type : NoEclipse, std::copysign(m, r.y), magnitude, near};
    }
    const double rho2 = Rho2(r.d);
    const double zeta1 = std::sqrt(std::max(0.0, 1.0 - r.x * r.x - y1 * y1));
    const double zeta = rho2 * (zeta1 * AxisRatio / (rho1 * rho2) -
                                y1 * EarthEccentricity2 * std::sin(r.d) * std::cos(r.d) / (rho1 * rho2));
    const double L2 = r.l2 - zeta * r.tanF2;
    const bool near = std::fabs(m - CentralLimit) < BoundaryMargin || std::fabs(L2) < 1e-4;
    return {L2 > 0 ? AnnularEclipse : TotalEclipse, std::copysign(m, r.y), 0.0, near};
}

// NASA forms the elements from apparent places; ours leave out the
// aberration, which turns the whole Sun-Moon configuration by the Sun's
// aberration: x and y keep their values, the axis' declination d moves by
// the Sun's (up to 7").
double SunDeclinationAberration(double jdTT)
{
    const Instant t = InstantFromJD(TimeScaleTT, jdTT);
    double apparent[8], retarded[8];
    EXPECT_FALSE(ComputeBodyState(t, SunId, EarthId, "00NA", apparent));
    EXPECT_FALSE(ComputeBodyState(t, SunId, EarthId, "00NL", retarded));
    return std::asin(apparent[2] / std::sqrt(apparent[0] * apparent[0] + apparent[1] * apparent[1] + apparent[2] * apparent[2])) -
           std::asin(retarded[2] / std::sqrt(retarded[0] * retarded[0] + retarded[1] * retarded[1] + retarded[2] * retarded[2]));
}

double NewMoonNear(double jd)
{
    const double k = std::round((jd - 2451550.09766) / 29.530588861);
    return MoonPhaseInstant(0, k);
}

bool HasNaN(const SolarEclipse& e)
{
    for (double v : e.circumstances.data)
        if (std::isnan(v))
            return true;
    return std::isnan(e.gamma) || std::isnan(e.magnitude) || std::isnan(e.tGreatest) || std::isnan(e.tConjunction);
}

double Stored(const SolarEclipse& e, int row, int column) { return e.circumstances.data[row * 3 + column]; }

// Great-circle distance in degrees.
double DegreesApart(double lon1, double lat1, double lon2, double lat2)
{
    const double p1 = lat1 * RadiansPerDegree, p2 = lat2 * RadiansPerDegree;
    const double c = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos((lon2 - lon1) * RadiansPerDegree);
    return std::acos(std::min(1.0, c)) * DegreesPerRadian;
}

bool Between(double jd, int fromYear, int toYear)
{
    // JD of 0h TT on January 1 of the two years (Gregorian).
    auto january1 = [](int year) { return 1721425.5 + 365.0 * (year - 1) + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400; };
    return jd >= january1(fromYear) && jd < january1(toYear);
}

void ExpectStoredLongitudesInHalfTurn(const SolarEclipse& e, const std::string& name)
{
    for (int row = 0; row < CircumstanceCount; ++row) {
        const double lon = Stored(e, row, CircumstanceLongitudeColumn);
        if (lon == DBL_MAX)
            continue;
        EXPECT_GT(lon, -180.0) << name << " row " << row;
        EXPECT_LE(lon, 180.0) << name << " row " << row;
    }
}

TEST(SolarEclipseNasa, EveryEclipseAgreesWithNasasElements)
{
    const std::vector<nasa::Eclipse> eclipses = nasa::LoadEclipses();
    ASSERT_EQ(eclipses.size(), 2389u) << "NASA's elements missing from " << KELVANE_BESSELIAN_ELEMENTS_DIR;
    EngineGlobalsGuard engine;
    TimeGlobalsGuard time;
    DeltaTMode = DeltaTUserDefined;
    for (const nasa::Eclipse& n : eclipses) {
        UserDeltaTSeconds = n.deltaT;
        SolarEclipse e;
        ComputeSolarEclipse(e, NewMoonNear(n.greatestRounded));
        const std::string name = "the eclipse of " + n.Label();
        EXPECT_FALSE(HasNaN(e)) << name;
        ExpectStoredLongitudesInHalfTurn(e, name);

        // The elements at NASA's t0.
        ASSERT_FALSE(EvaluateElements(e, ElementCount, n.T0())) << name << ": t0 outside the fitted window";
        const ReferenceElements r = ReferenceAt(n, n.T0());
        const double planeTolerance = Between(n.T0(), 1950, 2050) ? 1e-4 : 3e-4;
        // Our declination is the Moon's less the shift, which lowers y by
        // the shift times z.
        const double z = e.elements[ElementL1] / e.elements[ElementTanF1] -
                         MoonRadius * std::sqrt(1.0 + 1.0 / (e.elements[ElementTanF1] * e.elements[ElementTanF1]));
        EXPECT_NEAR(e.elements[ElementX], r.x, planeTolerance) << name << ": x";
        EXPECT_NEAR(e.elements[ElementY] + MoonDeclinationShift * z, r.y, planeTolerance) << name << ": y";
        // Our precession drifts from NASA's away from 2000 (0.6" by 1500).
        const double dTolerance = Between(n.T0(), 1700, 2250) ? 1e-4 : 2e-4;
        EXPECT_NEAR(e.elements[ElementD] * DegreesPerRadian,
                    (r.d - SunDeclinationAberration(n.T0())) * DegreesPerRadian, dTolerance)
            << name << ": d";
        EXPECT_NEAR(e.elements[ElementL1], r.l1, 1e-4) << name << ": l1";
        EXPECT_NEAR(e.elements[ElementL2], r.l2, 1e-4) << name << ": l2";
        EXPECT_NEAR((e.tGreatest - n.Greatest()) * SecondsPerDay, 0.0, 2.0) << name << ": greatest eclipse (s)";

        // The type by the engine's rules on NASA's elements; where those lie
        // within the elements' tolerance of a boundary, either side counts.
        const ReferenceClass ref = ClassifyReference(n);
        EXPECT_TRUE(ref.type == e.type || ref.nearBoundary)
            << name << ": type " << EclipseTypeNames[e.type] << ", NASA's elements give " << EclipseTypeNames[ref.type]
            << " (gamma " << e.gamma << ", NASA " << ref.gamma << ")";
        if (e.type >= PartialEclipse && e.type <= NonCentralTotalEclipse && ref.type != NoEclipse) {
            EXPECT_NEAR(e.magnitude, ref.magnitude, 0.001) << name << ": magnitude";
        }

        // The place of greatest eclipse: the axis on the Earth for a central
        // eclipse, else circumstance row 4 on the limb. NASA rounds to 0.1
        // deg. Where the axis grazes the limb (Sun below 10 deg) a small
        // difference on the fundamental plane moves the place a long way;
        // and NASA's point of greatest eclipse of a non-central eclipse lies
        // up to 0.2 deg nearer the equator than the limb point straight
        // under the axis, which is ours.
        if (e.type >= AnnularEclipse) {
            const EclipsePoint p = CentralPoint(e, e.tGreatest);
            ASSERT_TRUE(PointExists(p)) << name;
            const double m = std::fabs(e.gamma);
            const double tolerance = std::sqrt(1.0 - m * m) > 0.17 ? 0.1 : 0.5;
            EXPECT_LE(DegreesApart(p[1] * DegreesPerRadian, p[2] * DegreesPerRadian, n.longitude, n.latitude), tolerance)
                << name << ": place of greatest eclipse " << p[2] * DegreesPerRadian << ", "
                << p[1] * DegreesPerRadian << " (NASA " << n.latitude << ", " << n.longitude << ")";
        } else if (e.type != NoEclipse) {
            const double lon = Stored(e, LocalNoonRow, CircumstanceLongitudeColumn);
            const double lat = Stored(e, LocalNoonRow, CircumstanceLatitudeColumn);
            EXPECT_LE(DegreesApart(lon, lat, n.longitude, n.latitude), 0.25)
                << name << ": place of greatest eclipse " << lat << ", " << lon << " (NASA " << n.latitude << ", "
                << n.longitude << ")";
        }
    }
}

// NASA's catalogue: the hybrid of 2023 Apr 20 is total at greatest
// eclipse (l2 is slightly positive there, but the umbra reaches the ground
// at the axis), and the 2043 eclipses are non-central.
TEST(SolarEclipseNasa, HybridAndNonCentralEclipsesGetNasasTypes)
{
    EngineGlobalsGuard engine;
    TimeGlobalsGuard time;
    DeltaTMode = DeltaTUserDefined;
    struct Case {
        const char* label;
        double greatest;  // NASA, JD (TT)
        double deltaT;
        int type;
    };
    const Case cases[] = {
        {"2023 Apr 20 (hybrid)", 2460054.679, 73.4, TotalEclipse},
        {"2043 Apr 9 (non-central total)", 2467349.290, 87.2, NonCentralTotalEclipse},
        {"2043 Oct 3 (non-central annular)", 2467525.626, 87.6, NonCentralAnnularEclipse},
        {"2017 Aug 21 (total)", 2457987.269, 70.3, TotalEclipse},
        {"2023 Oct 14 (annular)", 2460232.250, 73.7, AnnularEclipse},
        {"2022 Oct 25 (partial)", 2459877.959, 73.1, PartialEclipse},
    };
    for (const Case& c : cases) {
        UserDeltaTSeconds = c.deltaT;
        SolarEclipse e;
        ComputeSolarEclipse(e, NewMoonNear(c.greatest));
        EXPECT_EQ(e.type, c.type) << c.label << ": " << EclipseTypeNames[e.type];
        EXPECT_NEAR(e.tGreatest, c.greatest, 0.001) << c.label;
        const bool central = c.type >= AnnularEclipse;
        for (int row : {1, 2, 3, 5, 6, 7})
            EXPECT_EQ(Stored(e, row, 0) != DBL_MAX, central) << c.label << " row " << row;
        for (int row : {0, 4, 8})
            EXPECT_NE(Stored(e, row, 0), DBL_MAX) << c.label << " row " << row;
        EXPECT_EQ(e.noNoonPoint != 0, !central) << c.label;
    }
}

} // namespace
