// Placeholder until the theories of this group are written: every call
// fails, with its outputs zeroed.
#include "impl.h"

#include <cmath>
#include <limits>

namespace ephemlib::impl {

void MoonOrbit(double jdTT, double el[7])
{
    (void)jdTT;
    for (int k = 0; k < 7; ++k) (&el[0])[k] = 0.0;
}

void librate(double jd, double angles[3])
{
    (void)jd;
    for (int k = 0; k < 3; ++k) (&angles[0])[k] = 0.0;
}

bool Classel(const double st[6], double el[8], double mu)
{
    (void)st;
    (void)mu;
    for (int k = 0; k < 8; ++k) (&el[0])[k] = 0.0;
    return true;
}

bool Posvel(const double el[7], double st[6], double mu)
{
    (void)el;
    (void)mu;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool UniVar(double t, double t0, double mu, const double st0[6], double st[6])
{
    (void)t;
    (void)t0;
    (void)mu;
    (void)st0;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

} // namespace ephemlib::impl
