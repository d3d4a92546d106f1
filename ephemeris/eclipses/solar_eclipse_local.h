// The circumstances of a solar eclipse for one observer: the four
// contacts with their pole and zenith angles, the maximum, the magnitude,
// and the duration of the central phase or the obscured fraction of the
// Sun's disc.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

#include <array>
#include <optional>

// All DBL_MAX (absent) before a computation: [0] first contact JD (TT),
// [1] its pole angle, [2] its zenith angle; [3]-[5] second contact; [6]
// maximum JD, [7] magnitude, [8] duration of the central phase in minutes
// (partial eclipse: the obscured fraction of the solar disc); [9]-[11]
// third contact; [12]-[14] fourth contact. Angles in degrees in [0, 360).
inline constexpr int LocalCircumstanceCount = 15;
using LocalEclipseCircumstances = std::array<double, LocalCircumstanceCount>;
enum LocalCircumstanceSlot : int {
    FirstContactSlot = 0,
    SecondContactSlot = 3,
    MaximumSlot = 6,
    MagnitudeSlot = 7,
    DurationSlot = 8,
    ThirdContactSlot = 9,
    FourthContactSlot = 12,
};
// The three slots of a contact: time, pole angle, zenith angle.
inline constexpr int ContactTimeOffset = 0;
inline constexpr int ContactPoleAngleOffset = 1;
inline constexpr int ContactZenithAngleOffset = 2;

// The contacts by number: 0 first, 1 second, 3 third, 4 fourth.
inline constexpr int FirstContact = 0;
inline constexpr int SecondContact = 1;
inline constexpr int ThirdContact = 3;
inline constexpr int FourthContact = 4;

// The observer relative to the shadow at t: u, v (the axis minus the
// observer on the fundamental plane), a, b (their rates per hour), L1, L2
// (the shadow radii in the observer's plane) and atan2(xi, eta) of the
// observer. Empty outside the fitted window.
using LocalEclipseState = std::array<double, 7>;
[[nodiscard]] std::optional<LocalEclipseState> LocalStateAt(SolarEclipse& eclipse, double t);

// The observer's coordinate along the shadow's axis at t (Earth radii),
// negative when the observer is on the far side of the fundamental plane,
// the Sun below the horizon. Empty outside the fitted window.
[[nodiscard]] std::optional<double> ObserverZetaAt(SolarEclipse& eclipse, double t);

// Contact k (penumbra for 0 and 4, umbra for 1 and 3) followed on from t
// until its step falls below a tenth of a second, into its three slots;
// nothing stored when the first two steps find the observer never reaching
// that edge of the shadow.
void ContactTime(int k, SolarEclipse& eclipse, LocalEclipseCircumstances& lc, double t);

// The circumstances for the observer stored in the eclipse; type 0 none,
// 1 partial, 4 annular, 5 total. The maximum is the observer's least
// distance from the shadow's axis, followed on from greatest eclipse until
// its step falls below a tenth of a second; the magnitude is the one
// there. An outer contact is sought from an hour
// before or after the maximum, and from the maximum itself where that
// search misses the penumbra or ends on the wrong side of the maximum (a
// short grazing eclipse). A place that reaches only one of the
// inner contacts sees a partial eclipse (that contact is not kept). A
// place that has the Sun below its horizon at every contact and at the
// maximum sees none (type 0; the contacts stay as found).
void LocalCircumstances(SolarEclipse& eclipse, LocalEclipseCircumstances& lc, int& type);

// The fraction of the Sun's disc covered by the Moon, from the radii of
// the observer's penumbra and umbra (the Sun's radius is (L1 + L2) / 2,
// the Moon's (L1 - L2) / 2) and the distance m of their centres.
double PartialObscuration(double L1, double L2, double m);
