#include "ephemlib/minor_bodies.h"

namespace ephemlib {

bool MinorBodyState(int body, double jd1, double jd2, double st[6])
{
    (void)body;
    (void)jd1;
    (void)jd2;
    for (int k = 0; k < 6; ++k) st[k] = 0.0;
    return true;
}

} // namespace ephemlib
