#include "ephemlib/analytic/vsop87.h"

#include "ephemlib/analytic/series_columns.h"
#include "ephemlib/analytic/series_table.h"
#include "ephemlib/analytic/spherical_state.h"

#include <cmath>

namespace ephemlib::analytic {

namespace {

constexpr double kDaysPerMillennium = 365250.0;

const SeriesTable* const kPlanets[kVsopPlanetCount] = {
    &kVsop87BMercury, &kVsop87BVenus,  &kVsop87BEarth,  &kVsop87BMars,
    &kVsop87BJupiter, &kVsop87BSaturn, &kVsop87BUranus, &kVsop87BNeptune,
};

// Value and derivative (per millennium) of one coordinate at time t; the
// derivative only when `withRate`.
template <bool withRate>
void EvaluateCoordinate(const CoordinateSeries& c, double t, double& value, double& rate)
{
    value = 0.0;
    rate = 0.0;
    double tPower = 1.0;         // t^k
    double tPowerBelow = 0.0;    // k t^(k-1)
    for (int k = 0; k < c.powers; ++k) {
        const PowerSeries& s = c.byPower[k];
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < s.count; ++i) {
            const double* row = s.rows + 3 * i;
            double phase = row[1] + row[2] * t;
            sum += row[0] * std::cos(phase);
            if constexpr (withRate) sumRate -= row[0] * row[2] * std::sin(phase);
        }
        value += tPower * sum;
        rate += tPowerBelow * sum + tPower * sumRate;
        tPowerBelow = (k + 1) * tPower;
        tPower *= t;
    }
}

void EclipticToEquator(double l, double b, double r, double p[3]);

} // namespace

void VsopEclipticToEquator(const double in[3], double out[3])
{
    // The matrix printed with the VSOP87 files (vsop87.doc).
    const double x = in[0], y = in[1], z = in[2];
    out[0] = x + 0.000000440360 * y - 0.000000190919 * z;
    out[1] = -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z;
    out[2] = 0.397776982902 * y + 0.917482137087 * z;
}

namespace {

// Spherical ecliptic coordinates to the rectangular FK5 J2000 equator.
void EclipticToEquator(double l, double b, double r, double p[3])
{
    const double ecliptic[3] = {r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l), r * std::sin(b)};
    VsopEclipticToEquator(ecliptic, p);
}

} // namespace

const SeriesTable& Vsop87Table(int planet)
{
    return *kPlanets[planet - 1];
}

void Vsop87State(int planet, double days, double st[6])
{
    const SeriesColumns& columns = Vsop87Columns(planet);
    const double t = days / kDaysPerMillennium;
    double l, dl, b, db, r, dr;
    EvaluateColumnsCoordinate(columns, 0, t, l, &dl);
    EvaluateColumnsCoordinate(columns, 1, t, b, &db);
    EvaluateColumnsCoordinate(columns, 2, t, r, &dr);
    dl /= kDaysPerMillennium;
    db /= kDaysPerMillennium;
    dr /= kDaysPerMillennium;

    double position[3], velocity[3];
    SphericalToRectangular(l, dl, b, db, r, dr, position, velocity);
    VsopEclipticToEquator(position, st);
    VsopEclipticToEquator(velocity, st + 3);
}

void Vsop87PlanetPosition(int planet, double days, double p[3])
{
    const SeriesColumns& columns = Vsop87Columns(planet);
    const double t = days / kDaysPerMillennium;
    double l, b, r;
    EvaluateColumnsCoordinate(columns, 0, t, l, nullptr);
    EvaluateColumnsCoordinate(columns, 1, t, b, nullptr);
    EvaluateColumnsCoordinate(columns, 2, t, r, nullptr);
    EclipticToEquator(l, b, r, p);
}

void Vsop87Position(const SeriesTable& table, double days, double p[3])
{
    const double t = days / kDaysPerMillennium;
    double l, b, r, unused;
    EvaluateCoordinate<false>(table.coordinate[0], t, l, unused);
    EvaluateCoordinate<false>(table.coordinate[1], t, b, unused);
    EvaluateCoordinate<false>(table.coordinate[2], t, r, unused);
    EclipticToEquator(l, b, r, p);
}

} // namespace ephemlib::analytic
