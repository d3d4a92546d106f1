#include "ephemeris/moon/moon_node_series.h"

#include "ephemeris/moon/moon_series_terms.h"

using moon_series::SinDegrees;

namespace {

// A sine term c E^ePower sin(d D + m M + mp M' + node Omega).
struct NodeTerm {
    double coefficient;
    int ePower;
    int d, m, mp, node;
};

// Meeus, ch. 51.
constexpr NodeTerm NodeTerms[] = {
    {-0.4721, 0, 0, 0, 1, 0},  {-0.1649, 0, 2, 0, 0, 0}, {-0.0868, 0, 2, 0, -1, 0}, {0.0084, 0, 2, 0, 1, 0},
    {-0.0083, 1, 2, -1, 0, 0}, {-0.0039, 1, 2, -1, -1, 0}, {0.0034, 0, 0, 0, 2, 0}, {-0.0031, 0, 2, 0, -2, 0},
    {0.0030, 1, 2, 1, 0, 0},   {0.0028, 1, 0, 1, -1, 0}, {0.0026, 1, 0, 1, 0, 0},  {0.0025, 0, 4, 0, 0, 0},
    {0.0024, 0, 1, 0, 0, 0},   {0.0022, 1, 0, 1, 1, 0},  {0.0017, 0, 0, 0, 0, 1},  {0.0014, 0, 4, 0, -1, 0},
    {0.0005, 1, 2, 1, -1, 0},  {0.0004, 1, 2, -1, 1, 0}, {-0.0003, 1, 2, -2, 0, 0}, {0.0003, 1, 4, -1, 0, 0},
};

constexpr double DraconicMonthsPerCentury = 1342.23;

double MeanNodeAtT(double k, double t)
{
    return 2451565.1619 + 27.212220817 * k + t * t * (0.0002572 + t * (0.000000021 - t * 0.000000000088));
}

} // namespace

double MeanMoonNode(double k)
{
    return MeanNodeAtT(k, k / DraconicMonthsPerCentury);
}

double MoonNodeInstant(double k)
{
    const double t = k / DraconicMonthsPerCentury;
    const double t2 = t * t;
    const double d = 183.638 + 331.73735691 * k + 0.0015057 * t2 + 0.00000209 * t2 * t - 0.00000001 * t2 * t2;
    const double m = 17.4006 + 26.8203725 * k + 0.0000999 * t2 + 0.00000006 * t2 * t;
    const double mp = 38.3776 + 355.52747322 * k + 0.0123577 * t2 + 0.000014628 * t2 * t - 0.000000069 * t2 * t2;
    const double node = 123.9767 - 1.44098949 * k + 0.0020625 * t2 + 0.00000214 * t2 * t - 0.000000016 * t2 * t2;
    const double v = 299.75 + 132.85 * t - 0.009173 * t2;
    const double p = node + 272.75 - 2.3 * t;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    double jde = MeanNodeAtT(k, t);
    for (const NodeTerm& term : NodeTerms) {
        const double factor = term.ePower ? e : 1.0;
        jde += term.coefficient * factor * SinDegrees(term.d * d + term.m * m + term.mp * mp + term.node * node);
    }
    return jde + 0.0003 * SinDegrees(v) + 0.0003 * SinDegrees(p);
}
