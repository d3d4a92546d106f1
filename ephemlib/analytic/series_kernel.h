// The inner sums of the analytic theories over terms in column order, in a
// form the compiler vectorises; the machine's widest vector unit is chosen
// at run time.
#pragma once

namespace ephemlib::analytic {

// The kernels take the terms in groups of this many: columns are padded
// with terms of zero amplitude to a multiple of it.
inline constexpr int kSeriesLanes = 8;

// VSOP87 terms a cos(b + c t); `ac` holds the products a c.
struct CosineColumns {
    const double* a;
    const double* b;
    const double* c;
    const double* ac;
    int count; // a multiple of kSeriesLanes
};

// ELP/MPP02 terms a sin(f[0] + f[1] t + ... + f[4] t^4).
struct SineColumns {
    const double* a;
    const double* f[5];
    int count; // a multiple of kSeriesLanes
};

// Sum of a cos(b + c t) and, when `rate` is given, its derivative in t.
void SumCosineColumns(const CosineColumns& terms, double t, double& value, double* rate);

// Sum of a sin(phase(t)) and, when `rate` is given, its derivative in t.
void SumSineColumns(const SineColumns& terms, double t, double& value, double* rate);

// The same sums term by term with the C library's sin and cos, the
// reference the kernels are checked against.
void SumCosineColumnsScalar(const CosineColumns& terms, double t, double& value, double* rate);
void SumSineColumnsScalar(const SineColumns& terms, double t, double& value, double* rate);

} // namespace ephemlib::analytic
