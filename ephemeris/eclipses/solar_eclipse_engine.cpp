/*
 * Computes the global circumstances of a solar eclipse from its fitted Besselian elements.
 * ComputeSolarEclipse clears the record and fits the elements. It finds greatest eclipse as the
 * zero of x x' + y y' and the conjunction as the zero of x, then classifies the eclipse by the
 * axis distance m against CentralLimit. A central eclipse then gets its centre line roots and,
 * searched from those times, its umbral limit roots; every eclipse that remains gets its penumbral
 * contacts. All helpers overwrite the shared e.elements and e.rates, so each one evaluates what it
 * needs right before reading it.
 */
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include "ephemeris/eclipses/eclipse_angles.h"
#include "ephemeris/eclipses/eclipse_constants.h"
#include "core/math/interpolation.h"
#include "ephemeris/eclipses/eclipse_root.h"
#include "ephemeris/eclipses/eclipse_time.h"
#include "ephemeris/eclipses/solar_eclipse_elements.h"
#include "ephemeris/eclipses/solar_eclipse_points.h"

#include <cfloat>
#include <cmath>
#include <optional>

using namespace eclipse;

namespace {

// Both fields default to DBL_MAX, so a default place is the absent marker ClearRow writes.
struct RowPlace {
    double longitude = DBL_MAX;  // degrees
    double latitude = DBL_MAX;
};

// Relies on StartEmpty having shaped circumstances as 9 rows of 3 columns.
void SetRow(SolarEclipse& e, int row, double t, RowPlace place)
{
    double* r = e.circumstances.data.data() + row * 3;
    r[CircumstanceTimeColumn] = t;
    r[CircumstanceLongitudeColumn] = place.longitude;
    r[CircumstanceLatitudeColumn] = place.latitude;
}

double RowTime(const SolarEclipse& e, int row) { return e.circumstances.data[row * 3 + CircumstanceTimeColumn]; }

void ClearRow(SolarEclipse& e, int row) { SetRow(e, row, DBL_MAX, RowPlace{}); }

// Every early return in ComputeSolarEclipse leaves this state: NoEclipse, all rows absent, and
// rowNames back to identity after any earlier reordering.
void StartEmpty(SolarEclipse& e)
{
    for (int i = 0; i < CircumstanceCount; ++i)
        e.rowNames[i] = i;
    MatrixReshape(e.circumstances, CircumstanceCount, 3);
    for (int i = 0; i < CircumstanceCount; ++i)
        ClearRow(e, i);
    e.elements = {};
    e.rates = {};
    e.noNoonPoint = 0;
    e.gamma = 0.0;
    e.magnitude = 0.0;
    // DBL_MAX here lets the report tell that no conjunction was found.
    e.tConjunction = DBL_MAX;
    e.tGreatest = DBL_MAX;
    e.type = NoEclipse;
}

// The geographic place (degrees) of the point (xi, eta, zeta) of the
// fundamental plane at t; empty outside the fitted window.
std::optional<RowPlace> PointToRow(SolarEclipse& e, double xi, double eta, double zeta, double t)
{
    // Only x, y, a and d are needed, hence the first four elements.
    if (EvaluateElements(e, 4, t))
        return std::nullopt;
    const double d = e.elements[ElementD];
    // The point is turned into the Earth's frame on the sphere scaled by the axis ratio; the same
    // factor later turns phi1 into the latitude returned.
    const double d1 = std::atan(InverseAxisRatio * std::tan(d));
    const double mu = AxisHourAngleDegrees(t, e.elements[ElementA], HourAnglePerDeltaTSecond);
    const double phi1 = std::asin(zeta * std::sin(d1) + eta * std::cos(d1));
    RowPlace place;
    // The axis hour angle mu is subtracted to give east longitude, which is then folded into a
    // half turn either side of zero.
    place.longitude =
        DegreesIntoHalfTurn(std::atan2(xi, zeta * std::cos(d1) - eta * std::sin(d1)) * DegreesPerRadian - mu);
    place.latitude = std::atan(InverseAxisRatio * std::tan(phi1)) * DegreesPerRadian;
    return place;
}

// For places that CentralPoint already gives in radians.
RowPlace InDegrees(double longitude, double latitude)
{
    return {DegreesIntoHalfTurn(longitude * DegreesPerRadian), latitude * DegreesPerRadian};
}

// x x' + y y' at t (zero at greatest eclipse); empty outside the window.
std::optional<double> ClosingRate(SolarEclipse& e, double t)
{
    // Only the sign change matters to the root, so the per-hour scale of the rates does no harm.
    if (EvaluateElements(e, 2, t) || EvaluateElementRates(e, 2, t))
        return std::nullopt;
    return e.elements[ElementX] * e.rates[ElementX] + e.elements[ElementY] * e.rates[ElementY];
}

// With jd equal to the jdTT of the fit, samples spaced 0.1 day span exactly [t0, t1], inclusive;
// any other jd puts an outer sample outside, and the result is DBL_MAX.
double GreatestEclipse(SolarEclipse& e, double jd)
{
    double samples[5];
    for (int k = -2; k <= 2; ++k) {
        const std::optional<double> rate = ClosingRate(e, jd + k * 0.1);
        if (!rate)
            return DBL_MAX;
        samples[k + 2] = *rate;
    }
    return InterpolationZero5(jd, 0.2, samples);
}

// The conjunction in right ascension is where x crosses zero; samples lie 0.1 day either side of
// greatest eclipse, so a greatest eclipse near the window's edge gives DBL_MAX.
double Conjunction(SolarEclipse& e)
{
    double samples[5];
    for (int k = -2; k <= 2; ++k) {
        if (EvaluateElements(e, 1, e.tGreatest + k * 0.05))
            return DBL_MAX;
        samples[k + 2] = e.elements[ElementX];
    }
    return InterpolationZero5(e.tGreatest, 0.1, samples);
}

// l2 - zeta tan f2 at the axis point of the elements last evaluated (zeta
// 0 where the axis misses the Earth): negative where the eclipse is total.
double UmbralRadiusOnAxis(const SolarEclipse& e)
{
    const BesselianElements& el = e.elements;
    const double d = el[ElementD];
    const double rho1 = Rho1(d);
    const double rho2 = Rho2(d);
    const double eta1 = el[ElementY] / rho1;
    // eta1 and zeta1 lie on the sphere scaled by rho1; zeta is brought back through rho2 and the
    // rotation by d1 - d2.
    const double zeta1Squared = 1.0 - el[ElementX] * el[ElementX] - eta1 * eta1;
    double zeta = 0.0;
    // Where the axis misses the Earth, zeta stays 0 and the radius is taken on the fundamental
    // plane.
    if (zeta1Squared > 0.0) {
        const double sinD1MinusD2 = EarthEccentricity2 * std::sin(d) * std::cos(d) / (rho1 * rho2);
        const double cosD1MinusD2 = AxisRatio / (rho1 * rho2);
        zeta = rho2 * (std::sqrt(zeta1Squared) * cosD1MinusD2 - eta1 * sinD1MinusD2);
    }
    return el[ElementL2] - zeta * el[ElementTanF2];
}

// Types 1 to 3: row 4 at the Earth's limb under the axis at greatest
// eclipse, and the magnitude there. False when the penumbra misses.
bool ClassifyNonCentral(SolarEclipse& e, double m)
{
    // A copy, because PointToRow evaluates into e.elements again.
    const BesselianElements el = e.elements;
    const double l1 = el[ElementL1];
    const double l2 = el[ElementL2];
    e.noNoonPoint = 1;
    const double y1 = el[ElementY] / Rho1(el[ElementD]);
    // r scales (x, y1) onto the unit circle, giving the limb point under the axis: x 1.2, y1 1.6
    // give r 0.5 and the point (0.6, 0.8).
    const double r = 1.0 / std::sqrt(el[ElementX] * el[ElementX] + y1 * y1);
    if (const std::optional<RowPlace> place = PointToRow(e, el[ElementX] * r, y1 * r, 0.0, e.tGreatest))
        SetRow(e, LocalNoonRow, e.tGreatest, *place);
    // For example, l1 0.55, l2 -0.01, m 1.2 and r near 1/1.2 give (0.55 - 0.2) / 0.54, which is
    // about 0.648.
    const double magnitude = (l1 - (m - m * r)) / (l1 + l2);
    // Written as !(> 0), so a NaN magnitude also counts as a miss.
    if (!(magnitude > 0.0))
        return false;
    e.type = PartialEclipse;
    // Within |l2| + CentralLimit the umbra reaches the Earth without the axis doing so; the sign
    // of l2 picks annular or total.
    if (m < std::fabs(l2) + CentralLimit)
        e.type = l2 > 0.0 ? NonCentralAnnularEclipse : NonCentralTotalEclipse;
    e.magnitude = magnitude;
    return true;
}

// Types 4 and 5: row 4 at apparent local noon on the central line, else
// at greatest eclipse.
void ClassifyCentral(SolarEclipse& e)
{
    // A positive umbral radius on the axis means the Moon's disc does not cover the Sun's.
    e.type = UmbralRadiusOnAxis(e) > 0.0 ? AnnularEclipse : TotalEclipse;
    // At the conjunction x is 0, so the surface point with xi 0 lies on the axis meridian; it
    // exists only when |y1| <= 1.
    if (IsPresent(e.tConjunction) && !EvaluateElements(e, 4, e.tConjunction)) {
        const double y1 = e.elements[ElementY] / Rho1(e.elements[ElementD]);
        if (std::fabs(y1) <= 1.0) {
            if (const std::optional<RowPlace> place =
                    PointToRow(e, 0.0, y1, std::sqrt(1.0 - y1 * y1), e.tConjunction)) {
                SetRow(e, LocalNoonRow, e.tConjunction, *place);
                return;
            }
        }
    }
    // The row then holds greatest eclipse, and the report relabels it through noNoonPoint.
    e.noNoonPoint = 1;
    const EclipsePoint axis = CentralPoint(e, e.tGreatest);
    if (PointExists(axis)) {
        SetRow(e, LocalNoonRow, e.tGreatest, InDegrees(axis[1], axis[2]));
        return;
    }
    // The axis passes just off the poles: the limb point below it.
    if (EvaluateElements(e, 4, e.tGreatest))
        return;
    const double y1 = e.elements[ElementY] / Rho1(e.elements[ElementD]);
    const double r = 1.0 / std::hypot(e.elements[ElementX], y1);
    if (const std::optional<RowPlace> place = PointToRow(e, e.elements[ElementX] * r, y1 * r, 0.0, e.tGreatest))
        SetRow(e, LocalNoonRow, e.tGreatest, *place);
}

// The roots before and after greatest eclipse bound the span in which CentralPoint exists; a row
// is set only where the point exists at that root.
void FindCentralLine(SolarEclipse& e)
{
    const double begins = FindEclipseRoot(false, e.tGreatest, CentralPoint, e);
    const double ends = FindEclipseRoot(true, e.tGreatest, CentralPoint, e);
    for (const auto& [row, t] : {std::pair{CentreLineBeginsRow, begins}, std::pair{CentreLineEndsRow, ends}}) {
        if (!IsPresent(t))
            continue;
        const EclipsePoint axis = CentralPoint(e, t);
        if (PointExists(axis))
            SetRow(e, row, t, InDegrees(axis[1], axis[2]));
    }
}

// The search starts from the matching centre line row, so it must run after FindCentralLine; an
// absent centre line row leaves this row absent.
void FindUmbralLimit(SolarEclipse& e, int row, bool findEnd, int from, bool northern)
{
    const double start = RowTime(e, from);
    if (!IsPresent(start))
        return;
    const EclipsePointFunction limit = northern ? NorthernUmbraLimitPoint : SouthernUmbraLimitPoint;
    const double t = FindEclipseRoot(findEnd, start, limit, e);
    if (!IsPresent(t))
        return;
    const EclipsePoint point = limit(e, t);
    const int slot = northern ? 0 : 1;
    // Bit 0 of point[0] flags the northern point, held in columns 1 and 2; bit 1 flags the
    // southern point, held in columns 3 and 4.
    if (static_cast<int>(point[0]) & (1 << slot))
        SetRow(e, row, t, InDegrees(point[1 + 2 * slot], point[2 + 2 * slot]));
}

// First (s = -1) or last (s = +1) contact of the penumbra with the Earth.
bool FindContact(SolarEclipse& e, double s, int row)
{
    // The search starts at greatest eclipse and runs a fixed three rounds, with no test for
    // convergence.
    double t = e.tGreatest;
    double x = 0.0, y1 = 0.0, m1 = 1.0;
    for (int round = 0; round < 3; ++round) {
        if (EvaluateElements(e, 5, t) || EvaluateElementRates(e, 2, t))
            return false;
        const BesselianElements& el = e.elements;
        const BesselianElements& r = e.rates;
        x = el[ElementX];
        const double y = el[ElementY];
        y1 = y / Rho1(el[ElementD]);
        m1 = std::hypot(x, y1);
        const double n = std::hypot(r[ElementX], r[ElementY]);
        const double L = el[ElementL1] + std::hypot(x, y) / m1;
        // Written as !(> 0), so these tests also stop on NaN, as well as on zero relative motion
        // or an axis through the centre.
        if (!(n > 0.0) || !(m1 > 0.0))
            return false;
        const double sinPsi = (x * r[ElementY] - r[ElementX] * y) / (L * n);
        // At |sin psi| >= 1 the contact formula has no real cosine.
        if (!(std::fabs(sinPsi) < 1.0))
            return false;
        const double cosPsi = std::sqrt(1.0 - sinPsi * sinPsi);
        // The rates are per hour, so the step comes out in hours and /24 turns it into days.
        t += (s * L * cosPsi / n - (x * r[ElementX] + y * r[ElementY]) / (n * n)) / 24.0;
    }
    // The place is the limb point in the axis direction, taken from the values of the last round.
    const std::optional<RowPlace> place = PointToRow(e, x / m1, y1 / m1, 0.0, t);
    if (!place)
        return false;
    SetRow(e, row, t, *place);
    return true;
}

} // namespace

// Between its steps this relies on e.elements still holding what the previous step evaluated.
void ComputeSolarEclipse(SolarEclipse& e, double jdTT)
{
    StartEmpty(e);
    if (FitSolarEclipseElements(e, jdTT))
        return;
    const double greatest = GreatestEclipse(e, jdTT);
    // A zero outside the fit window counts as no greatest eclipse, and the record stays as
    // NoEclipse.
    if (!IsPresent(greatest) || greatest < e.t0 || greatest > e.t1)
        return;
    e.tGreatest = greatest;
    e.tConjunction = Conjunction(e);

    // All eight elements at greatest eclipse, which both classifiers read.
    if (EvaluateElements(e, ElementCount, e.tGreatest))
        return;
    const double x = e.elements[ElementX];
    const double y = e.elements[ElementY];
    const double m = std::hypot(x, y);
    // gamma is m signed by y, and 0 when y is exactly 0.
    e.gamma = y > 0.0 ? m : (y < 0.0 ? -m : 0.0);
    const bool central = m <= CentralLimit;
    if (central) {
        ClassifyCentral(e);
        FindCentralLine(e);
        // The umbral limits search from the centre line rows, so they come after FindCentralLine.
        FindUmbralLimit(e, NorthernUmbraBeginsRow, false, CentreLineBeginsRow, true);
        FindUmbralLimit(e, SouthernUmbraBeginsRow, false, CentreLineBeginsRow, false);
        FindUmbralLimit(e, NorthernUmbraEndsRow, true, CentreLineEndsRow, true);
        FindUmbralLimit(e, SouthernUmbraEndsRow, true, CentreLineEndsRow, false);
    } else if (!ClassifyNonCentral(e, m)) {
        e.type = NoEclipse;
    }

    // Partial and non-central types also reach here; only NoEclipse skips the contacts.
    if (e.type != NoEclipse) {
        const bool begins = FindContact(e, -1.0, EclipseBeginsRow);
        const bool ends = FindContact(e, 1.0, EclipseEndsRow);
        // The contacts stand or fall together. A non-central eclipse without them becomes
        // NoEclipse, while a central eclipse keeps its type and rows.
        if (!begins || !ends) {
            ClearRow(e, EclipseBeginsRow);
            ClearRow(e, EclipseEndsRow);
            if (!central) {
                e.type = NoEclipse;
                e.magnitude = 0.0;
            }
        }
    }
    // The early returns never reach this call, so their rows stay in identity order.
    OrderCircumstances(e);
}
