// Undoing an integration: the set kept at one of its dates only.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

// A copy of the set in which every record keeps, as its one state, its
// stored row nearest to the TT JD; the copy's epoch is that row's date (the
// JD itself for a set without records) and it is not integrated.
MinorPlanetSet SetKeptAt(const MinorPlanetSet& set, double jd);
