// Helpers shared by the tests of the precession and nutation models.
#pragma once

#include <cmath>
#include <vector>

namespace model_test {

inline constexpr double kArcsec = 4.848136811095359935899141e-6;
inline constexpr double kMjdZero = 2400000.5;

inline std::vector<double> Date(double whole, double fraction = 0.0)
{
    return {whole, fraction};
}

// Rotations of the axes, as the core's rotation helpers define them.
inline void Rotate(double angle, int axis, double m[3][3])
{
    const double c = std::cos(angle), s = std::sin(angle);
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    for (int j = 0; j < 3; ++j) {
        const double u = m[a][j], v = m[b][j];
        m[a][j] = c * u + s * v;
        m[b][j] = c * v - s * u;
    }
}

// The core's RotateStateWithRate: position rotated, velocity rotated plus
// rate times the derivative of the rotation applied to the position.
inline void RotateStateWithRate(double angle, double rate, int axis, double s[6])
{
    const double c = std::cos(angle), sn = std::sin(angle);
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    const double pa = c * s[a] + sn * s[b], pb = c * s[b] - sn * s[a];
    const double va = c * s[3 + a] + sn * s[3 + b] + rate * pb;
    const double vb = c * s[3 + b] - sn * s[3 + a] - rate * pa;
    s[a] = pa;
    s[b] = pb;
    s[3 + a] = va;
    s[3 + b] = vb;
}

} // namespace model_test
