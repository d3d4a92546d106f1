#pragma once
// The median of a benchmark's samples (the mean of the middle two for an
// even count), what the paired benchmarks report so that one slow or one
// lucky turn does not move the figure.

#include <algorithm>
#include <cstddef>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}
