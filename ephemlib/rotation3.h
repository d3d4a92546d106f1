// 3 x 3 rotation matrices as value types. Rotations turn the coordinate
// axes (positive angles anticlockwise seen from the positive axis), so
// RotZ(a) * v gives the coordinates of v in axes turned by a about Z.
#pragma once

#include <cmath>

namespace ephemlib {

struct Vector3 {
    double v[3] = {0.0, 0.0, 0.0};
    double operator[](int k) const { return v[k]; }
    double& operator[](int k) { return v[k]; }
};

struct Matrix3 {
    double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

    static Matrix3 Identity() { return {}; }
    static Matrix3 From(const double a[3][3])
    {
        Matrix3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = a[i][j];
        return r;
    }
    void CopyTo(double out[3][3]) const
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) out[i][j] = m[i][j];
    }
};

inline Matrix3 RotX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{{1.0, 0.0, 0.0}, {0.0, c, s}, {0.0, -s, c}}};
}

inline Matrix3 RotY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{{c, 0.0, -s}, {0.0, 1.0, 0.0}, {s, 0.0, c}}};
}

inline Matrix3 RotZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}}};
}

inline Matrix3 operator*(const Matrix3& a, const Matrix3& b)
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

inline Vector3 operator*(const Matrix3& a, const Vector3& x)
{
    Vector3 r;
    for (int i = 0; i < 3; ++i) r[i] = a.m[i][0] * x[0] + a.m[i][1] * x[1] + a.m[i][2] * x[2];
    return r;
}

inline Matrix3 Transposed(const Matrix3& a)
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
    return r;
}

inline Vector3 Row(const Matrix3& a, int i) { return {{a.m[i][0], a.m[i][1], a.m[i][2]}}; }

inline double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}};
}

inline double Norm(const Vector3& a) { return std::sqrt(Dot(a, a)); }

// Angle between two vectors, accurate at every size.
inline double AngleBetween(const Vector3& a, const Vector3& b)
{
    return std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

} // namespace ephemlib
