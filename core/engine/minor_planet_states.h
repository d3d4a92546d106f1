// The heliocentric states of the loaded minor-planet set, as the position
// engine reads them. The minor-planet subsystem installs a provider over its
// set; until it does the set is empty and every such request is void.
#pragma once

#include "core/seams/scoped_install.h"

#include <array>
#include <optional>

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

// Installs the provider (nullptr: an empty set) and returns the one it
// replaces. The provider must outlive its installation.
const MinorPlanetStateProvider* InstallMinorPlanetStateProvider(const MinorPlanetStateProvider* provider);
using ScopedMinorPlanetStateProvider = ScopedInstall<const MinorPlanetStateProvider, &InstallMinorPlanetStateProvider>;

// Kept while callers move to InstallMinorPlanetStateProvider.
void SetMinorPlanetStateProvider(const MinorPlanetStateProvider* provider);

// Number of entries whose states can be asked (0 when none is installed).
int MinorPlanetStateCount();

// The eight values of entry index; nothing when index lies outside the set.
[[nodiscard]] std::optional<std::array<double, 8>> LoadedMinorPlanetState(int index, double jdTT);
