#include "ephemeris/eclipse_time.h"

#include "core/engine/sidereal_time.h"
#include "core/time/time_scales.h"
#include "ephemeris/eclipse_constants.h"
#include "ephemlib/ephemlib.h"

double EclipseDeltaTSeconds(double jdTT)
{
    return DeltaTMode == DeltaTUserDefined ? UserDeltaTSeconds : newDT(jdTT);
}

double GreenwichMeanSiderealTime(double jd) { return GmstHoursAtJD(jd) * 15.0; }

double AxisHourAngleDegrees(double jdTT, double a, double degreesPerDeltaTSecond)
{
    return GreenwichMeanSiderealTime(jdTT) - a * eclipse::DegreesPerRadian -
           EclipseDeltaTSeconds(jdTT) * degreesPerDeltaTSecond;
}
