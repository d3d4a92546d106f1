#include "core/satellites/satellite_state.h"

#include "core/time/julian_day.h"
#include "core/math/state_vector.h"
#include "core/time/time_scales.h"
#include "ephemlib/ephemlib.h"

#include <algorithm>

namespace {

// Instant values count microseconds; this turns them into days.
constexpr double kDaysPerMicrosecond = 1.1574074074074074e-11;

int SatelliteCount(BodyId planet)
{
    switch (planet) {
    case MarsId: return 2;
    case JupiterId: return 8;
    case SaturnId: return 8;
    case UranusId: return 5;
    default: return 0;
    }
}

// Days from the TT epoch JD to t.
double DaysFrom(double epochJD, Instant t)
{
    const Instant epoch = InstantFromJD(TimeScaleTT, epochJD);
    return static_cast<double>(t.value - epoch.value) * kDaysPerMicrosecond;
}

} // namespace

bool HasSatelliteTheory(BodyId id)
{
    if (!IsSatellite(id))
        return false;
    return SatelliteNumber(id) <= SatelliteCount(PlanetOfBody(id));
}

bool SatelliteState(Instant t, BodyId id, double out[8])
{
    ClearStateVector(out);
    if (!HasSatelliteTheory(id))
        return true;
    const int n = SatelliteNumber(id);
    bool failed = true;
    switch (PlanetOfBody(id)) {
    case MarsId:
        failed = MarsSat(DaysFrom(2451545.0, t), n, out);
        break;
    case JupiterId:
        failed = n <= 4 ? JupiterSat(DaysFrom(2443000.5, t), n, out)
                        : JupiterFaint(InstantToTTJD(t), n - 5, out);
        break;
    case SaturnId:
        failed = SaturnSat(DaysFrom(2444240.0, t), DaysFrom(2451545.0, t), n, out);
        break;
    case UranusId:
        failed = UranusSat(DaysFrom(2444239.5, t), n, out);
        break;
    default:
        break;
    }
    SetStateNorms(out);
    if (failed || !IsFiniteVector(out, StateVectorSize)) {
        ClearStateVector(out);
        return true;
    }
    return false;
}

bool SatellitePosition(Instant t, BodyId id, double out[3])
{
    std::fill(out, out + 3, 0.0);
    if (!HasSatelliteTheory(id))
        return true;
    const int n = SatelliteNumber(id);
    bool failed = true;
    if (PlanetOfBody(id) == JupiterId && n <= 4) {
        failed = JupiterSatPosition(DaysFrom(2443000.5, t), n, out);
    } else if (PlanetOfBody(id) == SaturnId) {
        failed = SaturnSatPosition(DaysFrom(2444240.0, t), DaysFrom(2451545.0, t), n, out);
    } else {
        double state[StateVectorSize];
        failed = SatelliteState(t, id, state);
        std::copy(state, state + 3, out);
    }
    if (failed || !IsFiniteVector(out, 3)) {
        std::fill(out, out + 3, 0.0);
        return true;
    }
    return false;
}
