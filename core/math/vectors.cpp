#include "core/math/vectors.h"

void AddVectors(const double* a, const double* b, double* out, int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = a[i] + b[i];
    }
}

void SubtractVectors(const double* a, const double* b, double* out, int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = a[i] - b[i];
    }
}

void NegateVector(int n, double* v) {
    for (int i = 0; i < n; ++i) {
        v[i] = -v[i];
    }
}

void MatrixTimesVector3(const double m[9], const double v[3], double out[3]) {
    double r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
    }
    for (int i = 0; i < 3; ++i) {
        out[i] = r[i];
    }
}

void MatrixTimesState(const double m[9], const double s[6], double out[6]) {
    MatrixTimesVector3(m, s, out);
    MatrixTimesVector3(m, s + 3, out + 3);
}

void MultiplyMatrices3(const double a[9], const double b[9], double out[9]) {
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * i + j] = b[3 * i] * a[j] + b[3 * i + 1] * a[3 + j] + b[3 * i + 2] * a[6 + j];
        }
    }
    for (int k = 0; k < 9; ++k) {
        out[k] = r[k];
    }
}

void CrossProduct(const double a[3], const double b[3], double out[3]) {
    const double r0 = a[2] * b[1] - a[1] * b[2];
    const double r1 = a[0] * b[2] - a[2] * b[0];
    const double r2 = a[1] * b[0] - a[0] * b[1];
    out[0] = r0;
    out[1] = r1;
    out[2] = r2;
}
