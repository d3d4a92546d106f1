// The coefficients of the backward-difference Adams-Bashforth formula,
// gamma_0 .. gamma_18: 1, 1/2, 5/12, 3/8, 251/720, ...
#pragma once

#include <array>

inline constexpr int AdamsCoefficientCount = 19;

constexpr std::array<double, AdamsCoefficientCount> MakeAdamsCoefficients()
{
    // gamma_0 = 1, gamma_j = 1 - sum_{i<j} gamma_i / (j - i + 1).
    std::array<double, AdamsCoefficientCount> gamma {};
    for (int j = 0; j < AdamsCoefficientCount; ++j) {
        double sum = 0.0;
        for (int i = 0; i < j; ++i)
            sum += gamma[i] / (j - i + 1);
        gamma[j] = 1.0 - sum;
    }
    return gamma;
}

inline constexpr std::array<double, AdamsCoefficientCount> AdamsCoefficients = MakeAdamsCoefficients();
