// The mean of the library's dT over a list of dates.
#pragma once

#include <vector>

// The mean dT in whole seconds, truncated toward zero, of the library's dT
// at these Julian days; 0 when there are none.
long long MeanDeltaTSeconds(const std::vector<double>& julianDays);
