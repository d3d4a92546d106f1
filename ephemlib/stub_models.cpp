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




} // namespace ephemlib::impl
