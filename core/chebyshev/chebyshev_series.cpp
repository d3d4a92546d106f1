#include "core/chebyshev/chebyshev_series.h"

#include "core/chebyshev/chebyshev_math.h"

#include <algorithm>
#include <utility>

namespace {

void Resize(ChebyshevSeries& series, int n)
{
    series.n = std::max(n, 0);
    series.values.assign(series.n, 0.0);
    series.coefficients.assign(series.n, 0.0);
    series.derivativeCoefficients.assign(series.n, 0.0);
    series.nderiv = 0;
}

} // namespace

void ChebyshevSeriesInit(ChebyshevSeries& series) { series = ChebyshevSeries{}; }

void ChebyshevSeriesInitRange(ChebyshevSeries& series, int n, double a, double b)
{
    series.a = a;
    series.b = b;
    Resize(series, n);
}

void ChebyshevSeriesSetUp(double a, double b, std::function<double(double)> callback, int n, ChebyshevSeries& series)
{
    series.callback = std::move(callback);
    ChebyshevSeriesInitRange(series, n, a, b);
    SeriesFit(series);
}

std::vector<double> SeriesNodes(const ChebyshevSeries& series)
{
    std::vector<double> nodes(std::max(series.n, 0));
    for (int k = 0; k < series.n; ++k)
        nodes[k] = chebyshev::Node(k, series.n, series.a, series.b);
    return nodes;
}

bool SeriesCoefficientsAt(ChebyshevSeries& series, const std::function<double(double)>& function,
                          const std::vector<double>& nodes)
{
    if (series.n <= 0 || static_cast<int>(nodes.size()) != series.n || !function)
        return false;
    series.values.resize(series.n);
    series.coefficients.resize(series.n);
    for (int k = 0; k < series.n; ++k)
        series.values[k] = function(nodes[k]);
    chebyshev::Coefficients(series.values.data(), 1, series.n, series.coefficients.data(), 1);
    series.nderiv = 0;
    return true;
}

void SeriesFit(ChebyshevSeries& series) { (void)SeriesCoefficientsAt(series, series.callback, SeriesNodes(series)); }

void SeriesDerivativeCoefficients(ChebyshevSeries& series, int m)
{
    const int terms = (m <= 0 || m > series.n) ? series.n : m;
    series.derivativeCoefficients.assign(std::max(terms, 1), 0.0);
    chebyshev::DerivativeCoefficients(series.coefficients.data(), 1, terms, series.a, series.b,
                                      series.derivativeCoefficients.data(), 1);
    series.nderiv = std::max(terms - 1, 0);
}

double SeriesEvaluate(double x, int m, bool derivative, ChebyshevSeries& series)
{
    if (!chebyshev::Inside(x, series.a, series.b))
        return chebyshev::NoValue;
    const double u = chebyshev::ToUnit(x, series.a, series.b);
    if (!derivative) {
        const int terms = (m <= 0 || m > series.n) ? series.n : m;
        return chebyshev::Clenshaw(series.coefficients.data(), 1, std::min<int>(terms, series.coefficients.size()), u, 0.5);
    }
    if (series.n <= 1)
        return 0.0;
    if (series.nderiv == 0)
        SeriesDerivativeCoefficients(series, 0);
    const int terms = (m <= 0 || m > series.nderiv) ? series.nderiv : m;
    return chebyshev::Clenshaw(series.derivativeCoefficients.data(), 1, terms, u, 0.5);
}

double SeriesRoot(double x0, double x1, bool derivative, ChebyshevSeries& series)
{
    if (derivative && series.nderiv == 0 && series.n > 1)
        SeriesDerivativeCoefficients(series, 0);
    return chebyshev::Root([&](double x) { return SeriesEvaluate(x, 0, derivative, series); }, x0, x1);
}
