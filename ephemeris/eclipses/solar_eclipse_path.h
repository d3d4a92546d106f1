// The central path of a solar eclipse, one row per UT minute.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

// Rebuilds eclipse.centralPath: for every whole UT minute from the first
// after the beginning of the central line to the last at or before its
// end, the northern umbral limit, the central line with the duration of
// the central phase and the Sun's altitude and azimuth there, and the
// southern umbral limit (columns of CentralPathColumn). Empty when the
// central line's beginning or end is absent or it lasts less than a
// minute.
void CentralPathTable(SolarEclipse& eclipse);
