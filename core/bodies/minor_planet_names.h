// The numbers and names of the loaded minor-planet set, as the computing
// core reads them. The minor-planet subsystem installs a provider over its
// set; until it does the set is empty.
#pragma once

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
};

// Installs the provider (nullptr: an empty set). The provider must outlive
// its installation.
void InstallMinorPlanetNameProvider(const MinorPlanetNameProvider* provider);

// Installs a provider for the lifetime of a scope, then the one before it.
class ScopedMinorPlanetNameProvider {
public:
    explicit ScopedMinorPlanetNameProvider(const MinorPlanetNameProvider& provider);
    ~ScopedMinorPlanetNameProvider();
    ScopedMinorPlanetNameProvider(const ScopedMinorPlanetNameProvider&) = delete;
    ScopedMinorPlanetNameProvider& operator=(const ScopedMinorPlanetNameProvider&) = delete;

private:
    const MinorPlanetNameProvider* previous_;
};

// Number of entries of the loaded set (0 when no provider is installed).
int LoadedMinorPlanetCount();

// Number and name of entry index; false (number 0, empty name) when index
// lies outside the loaded set.
bool LoadedMinorPlanetEntry(int index, int& number, std::string& name);
