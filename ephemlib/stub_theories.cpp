// Placeholder until the theories of this group are written: every call
// fails, with its outputs zeroed.
#include "impl.h"

#include <cmath>
#include <limits>

namespace ephemlib::impl {

bool JPLeph(std::vector<double>& d, int target, int centre, double st[6])
{
    (void)d;
    (void)target;
    (void)centre;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

bool JPLopen(const std::string& path)
{
    (void)path;
    return true;
}

bool blockJPL(std::vector<double>& d, double positions[][3])
{
    (void)d;
    (void)positions;
    return true;
}

} // namespace ephemlib::impl
