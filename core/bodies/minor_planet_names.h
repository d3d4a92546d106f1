// The numbers and names of the loaded minor-planet set, as the computing
// core reads them. The minor-planet subsystem installs a provider over its
// set; until it does the set is empty.
#pragma once

#include "core/seams/scoped_install.h"

#include <optional>
#include <string>

class MinorPlanetNameProvider {
public:
    virtual ~MinorPlanetNameProvider() = default;
    // Number of entries in the loaded set.
    virtual int Count() const = 0;
    // Catalogue number of entry index (0 for an unnumbered body) and its
    // name; called only with 0 <= index < Count().
    virtual int Number(int index) const = 0;
    virtual std::string Name(int index) const = 0;
    // Short name of the whole set for worksheet titles ("" when unknown).
    virtual std::string SetName() const { return {}; }
};

// Installs the provider (nullptr: an empty set) and returns the one it
// replaces. The provider must outlive its installation.
const MinorPlanetNameProvider* InstallMinorPlanetNameProvider(const MinorPlanetNameProvider* provider);
using ScopedMinorPlanetNameProvider = ScopedInstall<const MinorPlanetNameProvider, &InstallMinorPlanetNameProvider>;

// Number of entries of the loaded set (0 when no provider is installed).
int LoadedMinorPlanetCount();

struct MinorPlanetEntry {
    int number = 0;  // 0 for an unnumbered body
    std::string name;
};

// Number and name of entry index; nothing when index lies outside the
// loaded set.
[[nodiscard]] std::optional<MinorPlanetEntry> LoadedMinorPlanetEntry(int index);

// Short name of the loaded set for worksheet titles: its file's name without
// folder and extension, with "(I)" once integrated; "" when no set is loaded.
std::string LoadedMinorPlanetSetName();
