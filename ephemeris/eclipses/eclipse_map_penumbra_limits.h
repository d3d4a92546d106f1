// The northern and southern limits of the penumbra on the eclipse world map
// (curves 3 and 4), followed to the horizon and closed by the ends of the
// curves of maximum eclipse at sunrise and sunset (curves 5 and 6), which
// must be built first.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

// Each limit over its first run of existence between the first and the
// last contact (JD TT).
void BuildPenumbraLimits(SolarEclipse& eclipse, double begins, double ends);
