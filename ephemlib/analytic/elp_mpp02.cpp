#include "ephemlib/analytic/elp_mpp02.h"

#include "ephemlib/analytic/series_columns.h"
#include "ephemlib/analytic/series_table.h"
#include "ephemlib/analytic/spherical_state.h"

#include <cmath>

namespace ephemlib::analytic {

namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kArcsecond = 3.14159265358979323846 / (180.0 * 3600.0);

// Polynomial c[0] + c[1] x + ... and its derivative.
void Polynomial(const double* c, int n, double x, double& value, double& rate)
{
    value = 0.0;
    rate = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        rate = rate * x + value;
        value = value * x + c[i];
    }
}

// Value and derivative (per century) of one coordinate: sum over the powers
// k of T^k times the sum of A sin(f0 + f1 T + ... + f4 T^4).
void EvaluateCoordinate(const CoordinateSeries& c, double t, double& value, double& rate)
{
    value = 0.0;
    rate = 0.0;
    double tPower = 1.0;
    double tPowerBelow = 0.0;
    for (int k = 0; k < c.powers; ++k) {
        const PowerSeries& s = c.byPower[k];
        double sum = 0.0;
        double sumRate = 0.0;
        for (int i = 0; i < s.count; ++i) {
            const double* row = s.rows + 6 * i;
            double phase, phaseRate;
            Polynomial(row + 1, 5, t, phase, phaseRate);
            sum += row[0] * std::sin(phase);
            sumRate += row[0] * phaseRate * std::cos(phase);
        }
        value += tPower * sum;
        rate += tPowerBelow * sum + tPower * sumRate;
        tPowerBelow = (k + 1) * tPower;
        tPower *= t;
    }
}

// Longitude, latitude and distance (and their rates, per century) of the
// mean ecliptic of date at T centuries, to the J2000 equator of DE405;
// `table` gives the mean longitude W1.
void ToJ2000Equator(const SeriesTable& table, double t, double l, double dl, double b, double db, double r, double dr, double st[6]);

} // namespace

void ElpMoonState(double days, double st[6])
{
    const SeriesColumns& columns = ElpMpp02Columns();
    const double t = days / kDaysPerCentury;
    double l, dl, b, db, r, dr;
    EvaluateColumnsCoordinate(columns, 0, t, l, &dl);
    EvaluateColumnsCoordinate(columns, 1, t, b, &db);
    EvaluateColumnsCoordinate(columns, 2, t, r, &dr);
    ToJ2000Equator(kElpMpp02De405, t, l, dl, b, db, r, dr, st);
}

void ElpMoonPosition(double days, double p[3])
{
    const SeriesColumns& columns = ElpMpp02Columns();
    const double t = days / kDaysPerCentury;
    double l, b, r;
    EvaluateColumnsCoordinate(columns, 0, t, l, nullptr);
    EvaluateColumnsCoordinate(columns, 1, t, b, nullptr);
    EvaluateColumnsCoordinate(columns, 2, t, r, nullptr);
    double st[6];
    ToJ2000Equator(kElpMpp02De405, t, l, 0.0, b, 0.0, r, 0.0, st);
    for (int k = 0; k < 3; ++k) p[k] = st[k];
}

void ElpMoonState(const SeriesTable& table, double days, double st[6])
{
    const double t = days / kDaysPerCentury;
    double l, dl, b, db, r, dr;
    EvaluateCoordinate(table.coordinate[0], t, l, dl);
    EvaluateCoordinate(table.coordinate[1], t, b, db);
    EvaluateCoordinate(table.coordinate[2], t, r, dr);
    ToJ2000Equator(table, t, l, dl, b, db, r, dr, st);
}

namespace {

void ToJ2000Equator(const SeriesTable& table, double t, double l, double dl, double b, double db, double r, double dr, double st[6])
{
    double w1, dw1;
    Polynomial(table.extra, table.extraCount, t, w1, dw1);
    l = w1 + l * kArcsecond;
    dl = (dw1 + dl * kArcsecond) / kDaysPerCentury;
    b *= kArcsecond;
    db *= kArcsecond / kDaysPerCentury;
    dr /= kDaysPerCentury;

    double p[3], v[3];
    SphericalToRectangular(l, dl, b, db, r, dr, p, v);

    // Laskar's precession of the ecliptic, from the mean ecliptic of date to
    // the inertial ecliptic of J2000 (ELP/MPP02 documentation).
    // Its rate (below 1e-4 km/day on the Moon) is left out of the velocity.
    static const double kP[6] = {0.0, 0.10180391e-4, 0.47020439e-6, -0.5417367e-9,
                                 -0.2507948e-11, 0.463486e-14};
    static const double kQ[6] = {0.0, -0.113469002e-3, 0.12372674e-6, 0.1265417e-8,
                                 -0.1371808e-11, -0.320334e-14};
    double pp, qq, unused;
    Polynomial(kP, 6, t, pp, unused);
    Polynomial(kQ, 6, t, qq, unused);
    const double s = std::sqrt(1.0 - pp * pp - qq * qq);
    const double m[3][3] = {
        {1.0 - 2.0 * pp * pp, 2.0 * pp * qq, 2.0 * pp * s},
        {2.0 * pp * qq, 1.0 - 2.0 * qq * qq, -2.0 * qq * s},
        {-2.0 * pp * s, 2.0 * qq * s, 1.0 - 2.0 * pp * pp - 2.0 * qq * qq},
    };
    double ecliptic[6];
    for (int i = 0; i < 3; ++i) {
        ecliptic[i] = m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2];
        ecliptic[i + 3] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }

    // Inertial ecliptic and equinox of J2000 to the mean equator and equinox
    // of J2000 of DE405 (ELP/MPP02 documentation).
    for (int k = 0; k < 6; k += 3) {
        const double x = ecliptic[k], y = ecliptic[k + 1], z = ecliptic[k + 2];
        st[k] = x + 0.000000437913 * y - 0.000000189859 * z;
        st[k + 1] = -0.000000477299 * x + 0.917482137607 * y - 0.397776981701 * z;
        st[k + 2] = 0.397776981701 * y + 0.917482137607 * z;
    }
}

} // namespace

} // namespace ephemlib::analytic
