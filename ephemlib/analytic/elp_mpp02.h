// The lunar theory ELP/MPP02 (Chapront & Francou 2003) with the constants
// fitted to DE405, referred to the J2000 equator.
#pragma once

namespace ephemlib::analytic {

// Geocentric position (km) and velocity (km/day) of the Moon, J2000
// equator, at `days` TDB days from JD 2451545.0. Terms whose amplitude is
// below `minimumAmplitude` (arcseconds for longitude and latitude, km for
// the distance) are left out; 0 evaluates the whole table.
void ElpMoonState(double days, double st[6], double minimumAmplitude = 0.0);

} // namespace ephemlib::analytic
