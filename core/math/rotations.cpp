#include "core/math/rotations.h"

#include <cmath>

namespace {

// The pair of components (first, second) that a rotation about the axis
// mixes, such that first' = first cos + second sin and
// second' = second cos - first sin; false for an unknown axis.
bool AxisPlane(int axis, int& first, int& second) {
    switch (axis) {
    case 'X': case 'x': case 1:
        first = 1;
        second = 2;
        return true;
    case 'Y': case 'y': case 2:
        // x' = x cos - z sin, z' = z cos + x sin: the plane (z, x).
        first = 2;
        second = 0;
        return true;
    case 'Z': case 'z': case 3:
        first = 0;
        second = 1;
        return true;
    default:
        return false;
    }
}

void RotatePair(double c, double s, double& first, double& second) {
    const double f = first * c + second * s;
    const double g = second * c - first * s;
    first = f;
    second = g;
}

}  // namespace

void RotateAboutAxis(double angle, int axis, double v[3]) {
    int p = 0;
    int q = 0;
    if (!AxisPlane(axis, p, q)) {
        return;
    }
    RotatePair(std::cos(angle), std::sin(angle), v[p], v[q]);
}

void RotateStateAboutAxis(double angle, int axis, double s[6]) {
    int p = 0;
    int q = 0;
    if (!AxisPlane(axis, p, q)) {
        return;
    }
    const double c = std::cos(angle);
    const double sn = std::sin(angle);
    RotatePair(c, sn, s[p], s[q]);
    RotatePair(c, sn, s[3 + p], s[3 + q]);
}

void RotateStateWithRate(double angle, double rate, int axis, double s[6]) {
    int p = 0;
    int q = 0;
    if (!AxisPlane(axis, p, q)) {
        return;
    }
    RotateStateAboutAxis(angle, axis, s);
    // d/dangle of (p cos + q sin, q cos - p sin) is (q', -p') in the rotated
    // components.
    s[3 + p] += rate * s[q];
    s[3 + q] -= rate * s[p];
}
