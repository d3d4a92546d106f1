#include "core/engine/sidereal_time.h"

#include <cmath>

#include "core/time/julian_day.h"
#include "core/engine/station.h"
#include "core/time/time_scales.h"

namespace {

constexpr double CenturiesPerDay = 0.000027378507871321012;
constexpr double HoursPerSecond = 0.0002777777777777778;
constexpr double HoursPerRadian = 3.819718634205488;
constexpr double HoursPerDegree = 0.06666666666666667;
constexpr double RadiansPerHour = 0.2617993877991494;

double ReduceHours(double hours) {
    double reduced = std::fmod(hours, 24.0);
    if (reduced < 0.0) {
        reduced += 24.0;
    }
    return reduced;
}

}  // namespace

double GmstHours(Instant t) { return GmstHoursAtJD(InstantToJD(ConvertToUT(t))); }

double GmstHoursAtJD(double jd) {
    const double T = (jd - 2451545.0) * CenturiesPerDay;
    const double hours =
        (67310.54841 + T * (8640184.812866 + T * (0.093104 - 6.2e-6 * T))) * HoursPerSecond + 876600.0 * T;
    return ReduceHours(hours);
}

void SiderealTimes(Instant t, double out[SiderealTimeValueCount], const double record[ObliquityRecordSize]) {
    out[0] = GmstHours(t);
    out[1] = std::cos(record[0]) * record[4] * HoursPerRadian;
    out[2] = ReduceHours(out[0] + out[1]);
    out[3] = ReduceHours(out[2] + CurrentStationRecord().longitudeDegrees * HoursPerDegree);
    out[4] = out[3] * RadiansPerHour;
}

double LocalSiderealAngle(Instant t) {
    double record[ObliquityRecordSize] = {};
    ObliquityAndNutation(t, record);
    double times[SiderealTimeValueCount] = {};
    SiderealTimes(t, times, record);
    return times[4];
}
