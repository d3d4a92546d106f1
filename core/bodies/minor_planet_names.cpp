#include "core/bodies/minor_planet_names.h"

namespace {

const MinorPlanetNameProvider* InstalledProvider = nullptr;

}  // namespace

void InstallMinorPlanetNameProvider(const MinorPlanetNameProvider* provider) {
    InstalledProvider = provider;
}

ScopedMinorPlanetNameProvider::ScopedMinorPlanetNameProvider(const MinorPlanetNameProvider& provider)
    : previous_(InstalledProvider) {
    InstallMinorPlanetNameProvider(&provider);
}

ScopedMinorPlanetNameProvider::~ScopedMinorPlanetNameProvider() {
    InstallMinorPlanetNameProvider(previous_);
}

int LoadedMinorPlanetCount() {
    if (InstalledProvider == nullptr) {
        return 0;
    }
    const int count = InstalledProvider->Count();
    return count > 0 ? count : 0;
}

bool LoadedMinorPlanetEntry(int index, int& number, std::string& name) {
    number = 0;
    name.clear();
    if (index < 0 || index >= LoadedMinorPlanetCount()) {
        return false;
    }
    number = InstalledProvider->Number(index);
    name = InstalledProvider->Name(index);
    return true;
}
