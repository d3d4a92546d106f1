#include "minorplanets/minor_planet_set.h"

#include <filesystem>
#include <memory>

MinorPlanetSet* LoadedMinorPlanetSet = nullptr;
int MinorPlanetCount = 0;
std::string MinorPlanetFilePath;

namespace {

std::unique_ptr<MinorPlanetSet> OwnedSet;

} // namespace

void CreateLoadedMinorPlanetSet()
{
    if (!OwnedSet)
        OwnedSet = std::make_unique<MinorPlanetSet>();
    LoadedMinorPlanetSet = OwnedSet.get();
}

void DestroyLoadedMinorPlanetSet()
{
    LoadedMinorPlanetSet = nullptr;
    OwnedSet.reset();
    MinorPlanetCount = 0;
}

std::string MinorPlanetSetName()
{
    std::string name = std::filesystem::path(MinorPlanetFilePath).stem().string();
    if (LoadedMinorPlanetSet != nullptr && LoadedMinorPlanetSet->integrated != 0)
        name += "(I)";
    return name;
}
