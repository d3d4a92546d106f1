// The heliocentric states of the loaded minor-planet set, as the position
// engine reads them. The minor-planet subsystem installs a provider over its
// set; until it does the set is empty and every such request is void.
#pragma once

class MinorPlanetStateProvider {
public:
    virtual ~MinorPlanetStateProvider() = default;
    // Number of entries in the loaded set.
    virtual int Count() const = 0;
    // Heliocentric state of entry index at the TT Julian day, J2000 equator:
    // x, y, z (AU), vx, vy, vz (AU/day) and the two norms. Called only with
    // 0 <= index < Count().
    virtual void State(int index, double jdTT, double out[8]) const = 0;
};

// Installs the provider (nullptr: an empty set). The provider must outlive
// its installation.
void SetMinorPlanetStateProvider(const MinorPlanetStateProvider* provider);

// Number of entries whose states can be asked (0 when none is installed).
int MinorPlanetStateCount();

// State of entry index; false (out all 0) when index lies outside the set.
bool LoadedMinorPlanetState(int index, double jdTT, double out[8]);
