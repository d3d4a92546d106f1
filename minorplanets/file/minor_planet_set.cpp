/*
 * Keeps the single loaded set behind a file-local unique_ptr and publishes a raw pointer to it in
 * LoadedMinorPlanetSet, so readers go through the pointer while only Create and Destroy change who
 * owns the set.
 */
#include "minorplanets/file/minor_planet_set.h"

#include "minorplanets/sheets/minor_planet_page_texts.h"

#include <memory>

MinorPlanetSet* LoadedMinorPlanetSet = nullptr;
int MinorPlanetCount = 0;
std::string MinorPlanetFilePath;
std::string MinorPlanetProgramFolder;

namespace {

std::unique_ptr<MinorPlanetSet> OwnedSet;

} // namespace

void CreateLoadedMinorPlanetSet()
{
    // A repeated call keeps the existing set and its records.
    if (!OwnedSet)
        OwnedSet = std::make_unique<MinorPlanetSet>();
    LoadedMinorPlanetSet = OwnedSet.get();
}

void DestroyLoadedMinorPlanetSet()
{
    // The pointer is cleared before the set is freed.
    LoadedMinorPlanetSet = nullptr;
    OwnedSet.reset();
    MinorPlanetCount = 0;
}

std::string MinorPlanetSetName()
{
    // With no set, the title is built as for a set that is not integrated.
    return MinorPlanetSetTitle(MinorPlanetFilePath, LoadedMinorPlanetSet != nullptr && LoadedMinorPlanetSet->integrated != 0)
        .setName;
}
