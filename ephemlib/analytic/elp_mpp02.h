// The lunar theory ELP/MPP02 (Chapront & Francou 2003) with the constants
// fitted to DE405, referred to the J2000 equator.
#pragma once

#include "ephemlib/analytic/series_table.h"

namespace ephemlib::analytic {

// Geocentric position (km) and velocity (km/day) of the Moon, J2000
// equator, at `days` TDB days from JD 2451545.0, from the whole table.
void ElpMoonState(double days, double st[6]);

// The position alone (km), as ElpMoonState gives it.
void ElpMoonPosition(double days, double p[3]);

// The same as ElpMoonState from `table` (kElpMpp02De405, possibly truncated: amplitudes are
// arcseconds for longitude and latitude, km for the distance), summed term by term.
void ElpMoonState(const SeriesTable& table, double days, double st[6]);

} // namespace ephemlib::analytic
