#include "core/chebyshev/chebyshev_pair.h"

#include "core/chebyshev/chebyshev_math.h"

#include <algorithm>

namespace {

std::vector<double> Series(const std::vector<ValuePair>& pairs, int terms, bool first)
{
    std::vector<double> series(terms);
    for (int j = 0; j < terms; ++j)
        series[j] = first ? pairs[j].first : pairs[j].second;
    return series;
}

} // namespace

void ChebyshevPairInit(int n, ChebyshevPair& pair, std::function<ValuePair(double)> callback)
{
    pair.n = std::max(n, 0);
    pair.callback = std::move(callback);
    pair.values.assign(pair.n, {0.0, 0.0});
    pair.coefficients.assign(pair.n, {0.0, 0.0});
}

void PairFit(ChebyshevPair& pair)
{
    if (pair.n <= 0 || !pair.callback)
        return;
    pair.values.resize(pair.n);
    pair.coefficients.resize(pair.n);
    for (int k = 0; k < pair.n; ++k)
        pair.values[k] = pair.callback(chebyshev::Node(k, pair.n, pair.a, pair.b));
    const std::vector<double> first = Series(pair.values, pair.n, true);
    const std::vector<double> second = Series(pair.values, pair.n, false);
    std::vector<double> c(pair.n);
    chebyshev::Coefficients(first.data(), 1, pair.n, c.data(), 1);
    for (int j = 0; j < pair.n; ++j)
        pair.coefficients[j].first = c[j];
    chebyshev::Coefficients(second.data(), 1, pair.n, c.data(), 1);
    for (int j = 0; j < pair.n; ++j)
        pair.coefficients[j].second = c[j];
}

double* PairEvaluate(double x, const ChebyshevPair& pair, int m, double out[2])
{
    if (!chebyshev::Inside(x, pair.a, pair.b)) {
        out[0] = out[1] = chebyshev::NoValue;
        return out;
    }
    const int available = std::min<int>(pair.n, pair.coefficients.size());
    const int terms = (m <= 0 || m > available) ? available : m;
    const double u = chebyshev::ToUnit(x, pair.a, pair.b);
    out[0] = chebyshev::Clenshaw(Series(pair.coefficients, terms, true).data(), 1, terms, u, 0.5);
    out[1] = chebyshev::Clenshaw(Series(pair.coefficients, terms, false).data(), 1, terms, u, 0.5);
    return out;
}

double PairRoot(bool first, double x0, double x1, const ChebyshevPair& pair)
{
    return chebyshev::Root(
        [&](double x) {
            double out[2];
            PairEvaluate(x, pair, 0, out);
            return first ? out[0] : out[1];
        },
        x0, x1);
}
