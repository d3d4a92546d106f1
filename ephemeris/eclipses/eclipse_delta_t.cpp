#include "ephemeris/eclipses/eclipse_delta_t.h"

#include "core/time/time_scales.h"
#include "ephemlib/ephemlib.h"

double EclipseDeltaTSeconds(double jdTT)
{
    return DeltaTMode == DeltaTUserDefined ? UserDeltaTSeconds : newDT(jdTT);
}
