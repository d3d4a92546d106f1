#include "core/engine/observer_state.h"

#include "core/math/units.h"

#include "core/engine/iers_model.h"
#include "core/engine/precession_nutation.h"
#include "core/math/rotations.h"
#include "core/engine/sidereal_time.h"
#include "core/engine/station.h"

#include <cmath>
#include <vector>

namespace {

// (1 - f)^2 of the Earth's figure: f = 1/298.25642 (IERS), 1/298.257 (IAU).
constexpr double kIersFigure = 0.9933056020041342;
constexpr double kIauFigure = 0.993305615000412;
// The Earth's rotation in radians per second, and seconds per day.
constexpr double kEarthRotation = 7.2921151467e-5;

} // namespace

void ObserverGeocentricState(double out[6], Instant t)
{
    std::vector<double> precession;
    PrecessionAnglesByModel(t, J2000Instant, 5, 8, precession);
    precession.resize(6, 0.0);
    double record[ObliquityRecordSize];
    ObliquityAndNutation(t, record);
    double sidereal[SiderealTimeValueCount];
    SiderealTimes(t, sidereal, record);
    const double theta = sidereal[4];

    ObserverTrueEquatorState(out, theta);

    // True equator of t to mean equator of t (nutation), then to J2000.
    RotateStateWithRate(record[1], record[3], 'X', out);
    RotateStateWithRate(record[4], record[6], 'Z', out);
    RotateStateWithRate(-record[0], -record[2], 'X', out);
    RotateStateWithRate(-precession[1], precession[4], 'Z', out);
    RotateStateWithRate(precession[0], -precession[3], 'Y', out);
    RotateStateWithRate(-precession[2], precession[5], 'Z', out);
}

void ObserverTrueEquatorState(double out[6], double theta)
{
    const StationRecord& station = CurrentStationRecord();
    const double q = IersModelFlag != 0 ? kIersFigure : kIauFigure;
    const double cosPhi = station.cosLatitude;
    const double sinPhi = station.sinLatitude;
    const double cf = 1.0 / std::sqrt(cosPhi * cosPhi + q * sinPhi * sinPhi);
    const double sf = q * cf;
    const double heightKm = station.altitude * 0.001;
    const double radiusKm = EarthRadiusKm();
    const double auKm = AstronomicalUnitKm();

    // On the true equator and equinox of t.
    const double u = (radiusKm * cf + heightKm) * cosPhi;
    out[0] = u / auKm * std::cos(theta);
    out[1] = u / auKm * std::sin(theta);
    out[2] = (radiusKm * sf + heightKm) * sinPhi / auKm;
    const double w = SecondsPerDay / auKm * u;
    out[3] = -kEarthRotation * w * std::sin(theta);
    out[4] = kEarthRotation * w * std::cos(theta);
    out[5] = 0.0;
}
