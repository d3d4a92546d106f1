// Operations on plain arrays of doubles: n-vectors, 3-vectors, state
// 6-vectors (x, y, z, vx, vy, vz) and 3 x 3 matrices stored as nine doubles
// row after row. A result may be written over an argument: each operation
// builds its result before storing it.
#pragma once

// out[i] = a[i] + b[i] for n doubles.
void AddVectors(const double* a, const double* b, double* out, int n);
// out[i] = a[i] - b[i] for n doubles.
void SubtractVectors(const double* a, const double* b, double* out, int n);
// v[i] = -v[i] for n doubles.
void NegateVector(int n, double* v);

// out = m . v.
void MatrixTimesVector3(const double m[9], const double v[3], double out[3]);
// m applied to the position s[0..2] and to the velocity s[3..5].
void MatrixTimesState(const double m[9], const double s[6], double out[6]);
// out = b . a (a applied first).
void MultiplyMatrices3(const double a[9], const double b[9], double out[9]);
// out = b x a: (a2 b1 - a1 b2, a0 b2 - a2 b0, a1 b0 - a0 b1).
void CrossProduct(const double a[3], const double b[3], double out[3]);
