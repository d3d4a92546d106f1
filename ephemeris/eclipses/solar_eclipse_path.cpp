/*
 * Builds the central path table, one row per whole UT minute inside the span of the central line.
 * For each minute, LimitPoint gives the northern and southern umbral limits, and
 * CentralLineColumns evaluates the Besselian elements and their rates at the TT time. From these
 * it places the shadow's axis on the flattened Earth and derives the central duration and the
 * Sun's altitude and azimuth there. Any column that cannot be had stays DBL_MAX. The span is read
 * from the circumstance rows, and e.centralPath is rebuilt on each call.
 */
#include "ephemeris/eclipses/solar_eclipse_path.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "ephemeris/eclipses/eclipse_time.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <cfloat>
#include <cmath>
#include <vector>

using namespace eclipse;

namespace {

constexpr double MinutesPerDay = 1440.0;
// The central line of any eclipse lasts well under this.
constexpr double LongestPathMinutes = MinutesPerDay;

// The central line columns of the row at t.
void CentralLineColumns(SolarEclipse& e, double t, std::vector<double>& row)
{
    // If the elements cannot be evaluated, every central column of the row stays DBL_MAX.
    if (EvaluateElements(e, ElementCount, t) || EvaluateElementRates(e, 4, t))
        return;
    const BesselianElements& el = e.elements;
    const BesselianElements& r = e.rates;
    const double x = el[ElementX];
    const double d = el[ElementD];
    const double mu = AxisHourAngleDegrees(t, el[ElementA], HourAnglePerDeltaTSecond) * RadiansPerDegree;
    // A negative zeta1 squared means the axis misses the Earth at t, so there is no central place.
    const double eta1 = el[ElementY] / Rho1(d);
    const double zeta1Squared = 1.0 - x * x - eta1 * eta1;
    if (zeta1Squared < 0.0)
        return;
    const EclipseGeoPoint place = FundamentalToGeographic(x, eta1, std::sqrt(zeta1Squared), mu, d);
    row[PathCentreLongitude] = place.longitude;
    row[PathCentreLatitude] = place.latitude;
    // The hourly rate of the axis hour angle: the sidereal rate less the rate of element A.
    const double muRate = SiderealRatePerHour - r[ElementA];
    const double H = mu + place.longitude;
    const double phi = place.latitude;
    const double u = std::atan(AxisRatioPath * std::tan(phi));
    const double rhoSin = AxisRatioPath * std::sin(u);
    // These are the observer-on-plane terms of the local computation, taken with zero altitude at
    // the central place.
    const double zeta = std::cos(u) * std::cos(H) * std::cos(d) + std::sin(d) * rhoSin;
    const double xiRate = muRate * std::cos(u) * std::cos(H);
    const double etaRate = muRate * std::cos(u) * std::sin(d) * std::sin(H) - zeta * r[ElementD];
    // The duration is the umbral diameter at the place divided by the shadow's speed relative to
    // it. For example, a radius of -0.005 at speed 0.5 per hour gives 2 × 0.005 / 0.5 = 0.02 h,
    // which is 1.2 minutes.
    const double speed = std::hypot(r[ElementX] - xiRate, r[ElementY] - etaRate);
    if (speed > 0.0)
        row[PathDurationHours] = 2.0 * std::fabs(el[ElementL2] - zeta * el[ElementTanF2]) / speed;
    row[PathSunAltitude] =
        std::asin(std::cos(d) * std::cos(phi) * std::cos(H) + std::sin(d) * std::sin(phi)) * DegreesPerRadian;
    // The atan2 term is the azimuth counted from the south; adding 180 degrees and wrapping counts
    // it from the north in [0, 360).
    row[PathSunAzimuth] = DegreesIntoTurn(
        std::atan2(std::sin(H), std::sin(phi) * std::cos(H) - std::tan(d) * std::cos(phi)) * DegreesPerRadian + 180.0);
}

} // namespace

void CentralPathTable(SolarEclipse& e)
{
    e.centralPath = Matrix{};
    if (e.circumstances.rows < CircumstanceCount || e.circumstances.columns != 3)
        return;
    const double begins = e.circumstances.data[CentreLineBeginsRow * 3 + CircumstanceTimeColumn];
    const double ends = e.circumstances.data[CentreLineEndsRow * 3 + CircumstanceTimeColumn];
    // The table needs both ends of the central line, in order, and no more than a day apart.
    if (!IsPresent(begins) || !IsPresent(ends) || !(ends >= begins) || ends - begins > LongestPathMinutes / MinutesPerDay)
        return;
    // ΔT is taken once, at the beginning, and used to convert every minute between UT and TT.
    const double deltaT = EclipseDeltaTSeconds(begins) / 86400.0;
    // Whole UT minutes counted from JD 0.
    const double firstMinute = std::floor((begins - deltaT) * MinutesPerDay) + 1.0;
    const double lastMinute = std::floor((ends - deltaT) * MinutesPerDay);
    bool first = true;
    for (double minute = firstMinute; minute <= lastMinute; minute += 1.0) {
        const double ut = minute / MinutesPerDay;
        const double t = ut + deltaT;
        std::vector<double> row(CentralPathColumns, DBL_MAX);
        row[PathUT] = ut;
        const EclipsePoint north = LimitPoint(e, NorthernLimit, Umbra, t);
        // For a northern limit LimitPoint fills only its first place (flag bit 0, entries 1 and
        // 2). For a southern limit it fills only the second (bit 1, entries 3 and 4).
        if (static_cast<int>(north[0]) & 1) {
            row[PathNorthLongitude] = north[1];
            row[PathNorthLatitude] = north[2];
        }
        CentralLineColumns(e, t, row);
        const EclipsePoint south = LimitPoint(e, SouthernLimit, Umbra, t);
        if (static_cast<int>(south[0]) & 2) {
            row[PathSouthLongitude] = south[3];
            row[PathSouthLatitude] = south[4];
        }
        // AppendRow is told which row is the first one, and the flag is cleared after that row.
        AppendRow(first, row, e.centralPath);
        first = false;
    }
}
