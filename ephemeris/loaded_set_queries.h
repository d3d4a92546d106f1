// What the ephemeris tables ask of the loaded minor-planet set: whether a
// date is safe for it and the name of the set for titles.
#pragma once

#include <string>

// True when the TT Julian day lies within the span the loaded set covers
// (every date while no set is loaded).
bool IsSafeForLoadedSet(double jdTT);

// The name of the loaded set, as worksheet titles show it.
std::string LoadedSetName();
