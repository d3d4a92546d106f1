#include "core/time/mean_delta_t.h"

#include "ephemlib/ephemlib.h"

#include <cmath>

long long MeanDeltaTSeconds(const std::vector<double>& julianDays)
{
    if (julianDays.empty())
        return 0;
    double sum = 0.0;
    for (double jd : julianDays)
        sum += newDT(jd);
    return static_cast<long long>(std::trunc(sum / static_cast<double>(julianDays.size())));
}
