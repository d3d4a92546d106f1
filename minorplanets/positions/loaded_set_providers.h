// The loaded minor-planet set as the computing core sees it: the state and
// name providers of core/, answering from LoadedMinorPlanetSet.
#pragma once

// Installs both providers over LoadedMinorPlanetSet (an absent set reads as
// empty), and removes them.
void InstallLoadedSetProviders();
void RemoveLoadedSetProviders();
