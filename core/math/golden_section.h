// The least value of a function over an interval holding one minimum, by
// golden section.
#pragma once

#include <optional>

// The sample of the least value a search has seen.
struct GoldenSectionSample {
    double at = 0.0;
    double value = 0.0;
};

// Narrows [low, high] by golden section until it is no wider than
// tolerance, and gives the least of the values sampled on the way. f(x)
// gives std::optional<double>: where it has no value the search ends with
// none.
template <class Function>
std::optional<GoldenSectionSample> GoldenSectionMinimum(Function&& f, double low, double high, double tolerance)
{
    constexpr double Ratio = 0.6180339887498949; // (sqrt(5) - 1) / 2
    std::optional<GoldenSectionSample> least;
    const auto sample = [&](double x) -> std::optional<double> {
        const std::optional<double> v = f(x);
        if (v && (!least || *v < least->value))
            least = GoldenSectionSample {x, *v};
        return v;
    };
    double x1 = high - Ratio * (high - low);
    double x2 = low + Ratio * (high - low);
    std::optional<double> f1 = sample(x1);
    std::optional<double> f2 = sample(x2);
    while (f1 && f2 && high - low > tolerance) {
        if (*f1 < *f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - Ratio * (high - low);
            f1 = sample(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + Ratio * (high - low);
            f2 = sample(x2);
        }
    }
    if (!f1 || !f2)
        return std::nullopt;
    return least;
}
