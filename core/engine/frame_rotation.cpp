#include "core/engine/frame_rotation.h"

#include "core/engine/precession_nutation.h"
#include "core/math/rotations.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"
#include "core/math/vectors.h"
#include "ephemlib/ephemlib.h"

#include <cmath>

namespace {

// The rate of the horizon's rotation against the equinox, radians per day.
constexpr double kHorizonRate = 6.30038736;
constexpr double kRadiansPerDegree = 0.017453292519943295;

void ToHorizon(const Instant& t, double out[6])
{
    const double latitude = CurrentStationRecord().latitudeDegrees * kRadiansPerDegree;
    RotateStateWithRate(LocalSiderealAngle(t), kHorizonRate, 'Z', out);
    RotateStateWithRate(M_PI / 2 - latitude, 0.0, 'Y', out);
    // x from the south point to the north point.
    out[0] = -out[0];
    out[3] = -out[3];
}

} // namespace

void RotateStateToFrame(const Instant& t, const Instant& tt, const char code[4], double out[8])
{
    const char plane = code[1];
    // Azimuth and altitude only make sense against the true equator of the date.
    const char reference = plane == 'H' ? 'N' : code[2];

    if (reference != '0') {
        double m[9];
        EquatorPrecessionByModel(t, J2000Instant, m);
        MatrixTimesState(m, out, out);
        if (reference == 'N') {
            NutationMatrixByModel(t, m);
            MatrixTimesState(m, out, out);
        }
    }

    if (plane == 'E') {
        if (reference == '0')
            EquaToEcli2000Ex(out, out);
        else if (reference == 'P')
            RotateStateWithRate(MeanObliquityByModel(tt), 0.0, 'X', out);
        else if (reference == 'N')
            RotateStateWithRate(TrueObliquityByModel(tt), 0.0, 'X', out);
    } else if (plane == 'H') {
        ToHorizon(t, out);
    }
}
