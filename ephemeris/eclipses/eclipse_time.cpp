/*
 * Gives sidereal time in degrees and the shadow axis's Greenwich hour angle at a TT instant.
 */
#include "ephemeris/eclipses/eclipse_time.h"

#include "core/engine/sidereal_time.h"
#include "ephemeris/eclipses/eclipse_constants.h"

// Hours times 15 degrees per hour.
double GreenwichMeanSiderealTime(double jd) { return GmstHoursAtJD(jd) * 15.0; }

double AxisHourAngleDegrees(double jdTT, double a, double degreesPerDeltaTSecond)
{
    return GreenwichMeanSiderealTime(jdTT) - a * eclipse::DegreesPerRadian -
           EclipseDeltaTSeconds(jdTT) * degreesPerDeltaTSecond;
}
