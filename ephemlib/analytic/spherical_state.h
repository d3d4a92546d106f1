// Spherical coordinates and their rates to a rectangular state.
#pragma once

#include <cmath>

namespace ephemlib::analytic {

// Longitude l, latitude b, distance r and their rates to position p and
// velocity v in the same frame.
inline void SphericalToRectangular(double l, double dl, double b, double db, double r, double dr,
                                   double p[3], double v[3])
{
    const double cl = std::cos(l), sl = std::sin(l);
    const double cb = std::cos(b), sb = std::sin(b);
    p[0] = r * cb * cl;
    p[1] = r * cb * sl;
    p[2] = r * sb;
    v[0] = dr * cb * cl - r * sb * db * cl - r * cb * sl * dl;
    v[1] = dr * cb * sl - r * sb * db * sl + r * cb * cl * dl;
    v[2] = dr * sb + r * cb * db;
}

} // namespace ephemlib::analytic
