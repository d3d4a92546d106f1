#include "core/engine/position_engine.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/apparent_place.h"
#include "core/engine/body_state.h"
#include "core/engine/element_vector_source.h"
#include "core/engine/engine_results.h"
#include "core/engine/frame_rotation.h"
#include "core/time/julian_day.h"
#include "core/engine/light_time.h"
#include "core/engine/observer_state.h"
#include "core/math/state_vector.h"
#include "core/time/time_scales.h"
#include "core/math/vectors.h"

#include <algorithm>
#include <cfloat>

namespace {

// The analytic theory of Pluto holds only inside its window.
bool OutsideTheoryWindow(BodyId id, double jd)
{
    return UseAnalyticTheory && id == PlutoId && !IsWithinValidityWindow(id, jd);
}

bool VoidRequest(double out[8])
{
    ClearStateVector(out);
    return true;
}

bool ElementVectorRequest(double jd, BodyId body, const char code[4], double out[8])
{
    const std::optional<ElementVectorValues> elements = ComputeElementVector(jd, body, code);
    if (!elements || !IsFiniteVector(elements->data(), 6))
        return VoidRequest(out);
    std::copy(elements->begin(), elements->end(), out);
    out[6] = out[7] = 0.0;
    return false;
}

} // namespace

bool ComputeBodyState(const Instant& t, BodyId body, BodyId centre, const char code[4], double out[8])
{
    ClearStateVector(out);
    const Instant tt = ConvertToTT(t);
    const double jd = InstantToJD(tt);
    if (body == centre || OutsideTheoryWindow(body, jd) || OutsideTheoryWindow(centre, jd))
        return true;
    if (code[0] == 'O')
        return ElementVectorRequest(jd, body, code, out);

    // With light time the body's state at t serves only for its distances:
    // its position is enough.
    double bodyState[8], centreState[8];
    const bool bodyVoid = code[3] == '0' ? BodyState(body, bodyState, tt) : BodyPosition(body, bodyState, tt);
    if (bodyVoid || BodyState(centre, centreState, tt))
        return true;
    const double bodySun = bodyState[6];
    const double centreSun = centreState[6];

    if (code[0] == 'T') {
        double observer[6];
        ObserverGeocentricState(observer, t);
        AddVectors(centreState, observer, centreState, 6);
    }

    if (code[3] == '0') {
        SubtractVectors(bodyState, centreState, out, 6);
        SetStateNorms(out);
    } else {
        if (LightTimeState(body, bodyState, centreState, t, out) == DBL_MAX)
            return VoidRequest(out);
        if (code[3] == 'A' && centre != SunId) {
            if (body != SunId)
                ApplyLightDeflection(centreState, out);
            ApplyAberration(centreState, out);
        }
    }

    RotateStateToFrame(t, tt, code, out);
    if (!IsFiniteVector(out, StateVectorSize))
        return VoidRequest(out);
    BodySunDistance = bodySun;
    CentreSunDistance = centreSun;
    return false;
}
