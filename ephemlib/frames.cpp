// The rotation from the J2000 equator to the J2000 ecliptic.
#include "ephemlib/impl.h"
#include "ephemlib/two_part_date.h"

#include <cmath>

namespace ephemlib::impl {

void EquaToEcli2000Ex(const double in[6], double out[6])
{
    static const double c = std::cos(84381.448 * kArcsecond);
    static const double s = std::sin(84381.448 * kArcsecond);
    for (int k = 0; k < 6; k += 3) {
        const double x = in[k], y = in[k + 1], z = in[k + 2];
        out[k] = x;
        out[k + 1] = c * y + s * z;
        out[k + 2] = c * z - s * y;
    }
}

} // namespace ephemlib::impl
