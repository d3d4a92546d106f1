// The observed values of TT - UT, generated at build time from the
// astronomia package: one value (seconds) at 0h UT on the first day of each
// month, from firstYear-firstMonth on.
#pragma once

namespace ephemlib {

struct ObservedDeltaT {
    int firstYear;
    int firstMonth;
    unsigned long count;
    const double* values;
};

extern const ObservedDeltaT kObservedDeltaT;

} // namespace ephemlib
