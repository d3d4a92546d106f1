// What the computing core and the ephemerides read from the loaded
// minor-planet set: its size, the heliocentric states the position engine
// asks for, the photometric parameters and orbital periods of the phenomena,
// and whether a date lies close enough to the stored states to be trusted.
// The minor-planet subsystem installs a provider over its set; until it does
// the set is empty and every such request is void.
#pragma once

#include "core/seams/scoped_install.h"

#include <array>
#include <optional>

// H and G of the H-G magnitude law.
struct MinorPlanetPhotometry {
    double H = 0.0;
    double G = 0.0;
};

class MinorPlanetStateProvider {
public:
    virtual ~MinorPlanetStateProvider() = default;
    // Number of entries in the loaded set.
    virtual int Count() const = 0;
    // Heliocentric state of entry index at the TT Julian day, J2000 equator:
    // x, y, z (AU), vx, vy, vz (AU/day) and the two norms. Called only with
    // 0 <= index < Count(). True, with out all 0, when the entry has no
    // state at that date.
    [[nodiscard]] virtual bool State(int index, double jdTT, double out[8]) const = 0;
    // H and G of entry index; called only with 0 <= index < Count().
    virtual MinorPlanetPhotometry Photometry(int index) const
    {
        (void)index;
        return {};
    }
    // Orbital period of entry index in days, nothing when its stored state
    // is not on an ellipse; called only with 0 <= index < Count().
    virtual std::optional<double> OrbitalPeriodDays(int index) const
    {
        (void)index;
        return std::nullopt;
    }
    // Whether the TT Julian day lies close enough to the stored states.
    virtual bool IsSafeDate(double jdTT) const
    {
        (void)jdTT;
        return false;
    }
};

// Installs the provider (nullptr: an empty set) and returns the one it
// replaces. The provider must outlive its installation.
const MinorPlanetStateProvider* InstallMinorPlanetStateProvider(const MinorPlanetStateProvider* provider);
using ScopedMinorPlanetStateProvider = ScopedInstall<const MinorPlanetStateProvider, &InstallMinorPlanetStateProvider>;

// Number of entries whose states can be asked (0 when none is installed).
int MinorPlanetStateCount();

// The eight values of entry index; nothing when index lies outside the set
// or the entry has no state at that date.
[[nodiscard]] std::optional<std::array<double, 8>> LoadedMinorPlanetState(int index, double jdTT);

// H and G of entry index; nothing when index lies outside the set.
[[nodiscard]] std::optional<MinorPlanetPhotometry> LoadedMinorPlanetPhotometry(int index);

// Orbital period of entry index in days; nothing when index lies outside
// the set or its orbit is not an ellipse.
[[nodiscard]] std::optional<double> LoadedMinorPlanetPeriodDays(int index);

// True when the TT Julian day lies within 100 days of the stored states of
// the loaded set (both bounds included); false when no set is loaded.
bool IsSafeMinorPlanetDate(double jdTT);
