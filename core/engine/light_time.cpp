#include "core/engine/light_time.h"

#include "core/engine/body_state.h"
#include "core/engine/engine_results.h"
#include "core/time/julian_day.h"
#include "core/math/state_vector.h"
#include "core/time/time_scales.h"
#include "core/math/vectors.h"

#include <cfloat>
#include <cmath>

double LightTimeState(BodyId body, double bodyState[8], const double centreState[8], Instant t, double out[8])
{
    const double jd = InstantToJD(ConvertToTT(t));
    SubtractVectors(bodyState, centreState, out, 6);
    const double geometric = VectorLength3(out);
    if (!std::isfinite(geometric) || !IsFiniteVector(out, 6)) {
        ClearStateVector(out);
        return DBL_MAX;
    }

    // The rounds need positions only where the theory has a cheaper form for
    // them; the velocity then comes once, at the emission time found.
    const bool positionsOnly = HasPositionOnlyForm(body);
    double emission = jd - geometric * LightTimeDaysPerAu;
    for (int round = 0; round < LightTimeMaxRounds; ++round) {
        const Instant at = InstantFromJD(TimeScaleTT, emission);
        if (positionsOnly ? BodyPosition(body, bodyState, at) : BodyState(body, bodyState, at))
            break;
        SubtractVectors(bodyState, centreState, out, 6);
        const double distance = VectorLength3(out);
        const double next = jd - distance * LightTimeDaysPerAu;
        if (std::fabs(next - emission) <= LightTimeToleranceDays) {
            if (positionsOnly) {
                if (BodyState(body, bodyState, at))
                    break;
                SubtractVectors(bodyState, centreState, out, 6);
            }
            LightTimeDistance = distance;
            out[6] = geometric;
            out[7] = VectorLength3(out + 3);
            return geometric;
        }
        emission = next;
    }
    ClearStateVector(out);
    return DBL_MAX;
}
