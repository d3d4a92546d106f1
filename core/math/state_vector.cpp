#include "core/math/state_vector.h"

#include <cmath>

double VectorLength3(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void SetStateNorms(double s[8])
{
    s[6] = VectorLength3(s);
    s[7] = VectorLength3(s + 3);
}

void ClearStateVector(double s[8])
{
    for (int k = 0; k < StateVectorSize; ++k)
        s[k] = 0.0;
}

bool IsFiniteVector(const double* v, int n)
{
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(v[k]))
            return false;
    return true;
}
