#include "ephemeris/eclipses/solar_eclipse_elements.h"

#include "core/chebyshev/chebyshev_columns.h"
#include "ephemeris/eclipses/besselian_elements.h"
#include "ephemeris/eclipses/eclipse_constants.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr double HalfWindowDays = 0.2;

// Clenshaw's sum over degrees 0..degrees-1 of one column, row 0 halved.
double ColumnSeries(const Matrix& c, int degrees, int column, double u)
{
    double b1 = 0.0;
    double b2 = 0.0;
    for (int j = degrees - 1; j >= 1; --j) {
        const double b = 2.0 * u * b1 - b2 + c.data[j * c.columns + column];
        b2 = b1;
        b1 = b;
    }
    return c.data[column] + u * b1 - b2;
}

// Also true for a NaN instant.
bool Outside(const SolarEclipse& e, double t) { return !((t - e.t1) * (t - e.t0) <= 0.0); }

double Abscissa(const SolarEclipse& e, double t) { return (2.0 * t - (e.t0 + e.t1)) / (e.t1 - e.t0); }

// The right ascension of the axis as a continuous function over the nodes:
// atan2 jumps by 2 pi where the axis crosses 12h, which no series can fit.
void UnwrapAxisRightAscension(Matrix& samples)
{
    for (int i = 1; i < samples.rows; ++i) {
        const double previous = samples.data[(i - 1) * samples.columns + ElementA];
        double& a = samples.data[i * samples.columns + ElementA];
        while (a - previous > eclipse::Pi)
            a -= eclipse::TwoPi;
        while (a - previous < -eclipse::Pi)
            a += eclipse::TwoPi;
    }
}

// The first n columns of the series c at t, times scale, into out.
bool EvaluateColumns(const SolarEclipse& e, const Matrix& c, int n, double t, double scale, BesselianElements& out)
{
    if (Outside(e, t) || c.rows < 1 || c.columns != ElementCount)
        return true;
    const double u = Abscissa(e, t);
    n = std::clamp(n, 0, ElementCount);
    for (int k = 0; k < n; ++k)
        out[k] = ColumnSeries(c, c.rows, k, u) * scale;
    return false;
}

} // namespace

bool FitSolarEclipseElements(SolarEclipse& eclipse, double jdTT)
{
    eclipse.t0 = jdTT - HalfWindowDays;
    eclipse.t1 = jdTT + HalfWindowDays;
    Matrix samples;
    MatrixReshape(samples, ElementFitNodes, ElementCount);
    const std::vector<double> nodes = ChebyshevNodes(ElementFitNodes, eclipse.t0, eclipse.t1);
    for (int i = 0; i < ElementFitNodes; ++i) {
        const std::optional<BesselianElements> elements = BesselianElementsAt(nodes[i]);
        if (!elements) {
            eclipse.coefficients = Matrix{};
            eclipse.rateCoefficients = Matrix{};
            return true;
        }
        std::copy(elements->begin(), elements->end(), samples.data.begin() + i * ElementCount);
    }
    UnwrapAxisRightAscension(samples);
    eclipse.coefficients = ColumnCoefficients(samples);
    eclipse.rateCoefficients = ColumnDerivativeCoefficients(eclipse.coefficients, eclipse.t0, eclipse.t1);
    return false;
}

bool EvaluateElements(SolarEclipse& eclipse, int n, double t)
{
    return EvaluateColumns(eclipse, eclipse.coefficients, n, t, 1.0, eclipse.elements);
}

bool EvaluateElementRates(SolarEclipse& eclipse, int n, double t)
{
    return EvaluateColumns(eclipse, eclipse.rateCoefficients, n, t, 1.0 / 24.0, eclipse.rates);
}
