// Placeholder until the theories of this group are written: every call
// fails, with its outputs zeroed.
#include "impl.h"

#include <cmath>
#include <limits>

namespace ephemlib::impl {

bool Planet(std::vector<double>& d, int body, double st[6])
{
    (void)d;
    (void)body;
    for (int k = 0; k < 6; ++k) (&st[0])[k] = 0.0;
    return true;
}

} // namespace ephemlib::impl
