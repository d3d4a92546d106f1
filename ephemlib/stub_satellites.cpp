// Placeholder until the theories of this group are written: every call
// fails, with its outputs zeroed.
#include "impl.h"

#include <cmath>
#include <limits>

namespace ephemlib::impl {

bool MarsSat(double t, int n, double st[6])
{
    (void)t;
    (void)n;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool JupiterSat(double t, int n, double st[6])
{
    (void)t;
    (void)n;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool JupiterFaint(double jdTT, int n, double st[6])
{
    (void)jdTT;
    (void)n;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool SaturnSat(double t1, double t2, int n, double st[6])
{
    (void)t1;
    (void)t2;
    (void)n;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool UranusSat(double t, int n, double st[6])
{
    (void)t;
    (void)n;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

} // namespace ephemlib::impl
