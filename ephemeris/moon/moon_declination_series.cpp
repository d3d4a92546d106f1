#include "ephemeris/moon/moon_declination_series.h"

#include "ephemeris/moon/moon_series_terms.h"

using moon_series::CosDegrees;
using moon_series::SinDegrees;

namespace {

// A term north/south E^ePower (cos or sin)(d D + m M + mp M' + f F).
struct DeclinationTerm {
    double north, south;
    bool cosine;
    int ePower;
    int d, m, mp, f;
};

// Meeus, ch. 52: the northern and the southern extremes share the
// arguments.
constexpr DeclinationTerm DeclinationTerms[] = {
    {0.8975, -0.8975, true, 0, 0, 0, 0, 1},    {-0.4726, -0.4726, false, 0, 0, 0, 1, 0},
    {-0.1030, -0.1030, false, 0, 0, 0, 0, 2},  {-0.0976, -0.0976, false, 0, 2, 0, -1, 0},
    {-0.0462, 0.0541, true, 0, 0, 0, 1, -1},   {-0.0461, 0.0516, true, 0, 0, 0, 1, 1},
    {-0.0438, -0.0438, false, 0, 2, 0, 0, 0},  {0.0162, 0.0112, false, 1, 0, 1, 0, 0},
    {-0.0157, 0.0157, true, 0, 0, 0, 0, 3},    {0.0145, 0.0023, false, 0, 0, 0, 1, 2},
    {0.0136, -0.0136, true, 0, 2, 0, 0, -1},   {-0.0095, 0.0110, true, 0, 2, 0, -1, -1},
    {-0.0091, 0.0091, true, 0, 2, 0, -1, 1},   {-0.0089, 0.0089, true, 0, 2, 0, 0, 1},
    {0.0075, 0.0075, false, 0, 0, 0, 2, 0},    {-0.0068, -0.0030, false, 0, 0, 0, 1, -2},
    {0.0061, -0.0061, true, 0, 0, 0, 2, -1},   {-0.0047, -0.0047, false, 0, 0, 0, 1, 3},
    {-0.0043, -0.0043, false, 1, 2, -1, -1, 0}, {-0.0040, 0.0040, true, 0, 0, 0, 1, -2},
    {-0.0037, -0.0037, false, 0, 2, 0, -2, 0}, {0.0031, -0.0031, false, 0, 0, 0, 0, 1},
    {0.0030, 0.0030, false, 0, 2, 0, 1, 0},    {-0.0029, 0.0029, true, 0, 0, 0, 1, 2},
    {-0.0029, -0.0029, false, 1, 2, -1, 0, 0}, {-0.0027, -0.0027, false, 0, 0, 0, 1, 1},
    {0.0024, 0.0024, false, 1, 0, 1, -1, 0},   {-0.0021, -0.0021, false, 0, 0, 0, 1, -3},
    {0.0019, -0.0019, false, 0, 0, 0, 2, 1},   {0.0018, -0.0006, true, 0, 2, 0, -2, -1},
    {0.0018, -0.0018, false, 0, 0, 0, 0, 3},   {0.0017, -0.0017, true, 0, 0, 0, 1, 3},
    {0.0017, 0.0017, true, 0, 0, 0, 2, 0},     {-0.0014, 0.0014, true, 0, 2, 0, -1, 0},
    {0.0013, -0.0013, true, 0, 2, 0, 1, 1},    {0.0013, -0.0013, true, 0, 0, 0, 1, 0},
    {0.0012, 0.0012, false, 0, 0, 0, 3, 1},    {0.0011, 0.0011, false, 0, 2, 0, -1, 1},
    {-0.0011, 0.0011, true, 0, 2, 0, -2, 0},   {0.0010, 0.0010, true, 0, 1, 0, 0, 1},
    {0.0010, 0.0010, false, 1, 0, 1, 1, 0},    {-0.0009, -0.0009, false, 0, 2, 0, 0, -2},
    {0.0007, -0.0007, true, 0, 0, 0, 2, 1},    {-0.0007, -0.0007, true, 0, 0, 0, 3, 1},
};

constexpr double TropicalMonthsPerCentury = 1336.86;

double ExtremeMean(double base, double k, double t)
{
    return base + 27.321582241 * k + t * t * (0.000100695 - 0.000000141 * t);
}

} // namespace

double MeanSouthernDeclinationExtreme(double k)
{
    return ExtremeMean(2451548.9289, k, k / TropicalMonthsPerCentury);
}

double MoonDeclinationExtreme(int north, double k)
{
    const double t = k / TropicalMonthsPerCentury;
    const double t2 = t * t;
    double d = 333.0705546 * k - 0.0004025 * t2 + 0.00000011 * t2 * t;
    double m = 26.9281592 * k - 0.0000544 * t2 - 0.0000001 * t2 * t;
    double mp = 356.9562795 * k + 0.0103126 * t2 + 0.00001251 * t2 * t;
    double f = 1.4467806 * k - 0.0020708 * t2 + 0.00000215 * t2 * t;
    if (north) {
        d += 152.2029;
        m += 14.8591;
        mp += 4.6881;
        f += 325.8867;
    } else {
        d += 345.6676;
        m += 1.3951;
        mp += 186.21;
        f += 145.1633;
    }
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    double jde = ExtremeMean(north ? 2451562.5897 : 2451548.9289, k, t);
    for (const DeclinationTerm& term : DeclinationTerms) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        const double value = term.cosine ? CosDegrees(argument) : SinDegrees(argument);
        const double factor = term.ePower ? e : 1.0;
        jde += (north ? term.north : term.south) * factor * value;
    }
    return jde;
}
