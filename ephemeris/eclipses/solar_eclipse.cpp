/*
 * Holds the display names of the eclipse types and circumstance rows, and the test that reads
 * DBL_MAX as the marker of an absent value.
 */
#include "ephemeris/eclipses/solar_eclipse.h"

#include <cfloat>

const char* const EclipseTypeNames[EclipseTypeCount] = {
    "No Eclipse", "Partial", "Non Central Annular", "Non Central Total",
    "Annular",    "Total",   "Annular-Total",       "Total-Annular",
};

const char* const CircumstanceNames[CircumstanceCount] = {
    "Eclipse begins",
    "Beginning of northern limit of umbra",
    "Beginning of center line",
    "Beginning of southern limit of umbra",
    "Central eclipse at apparent local noon",
    "End of southern limit of umbra",
    "End of center line",
    "End of northern limit of umbra",
    "Eclipse ends",
};

// Only the exact DBL_MAX counts as absent, so a NaN reads as present.
bool IsPresent(double value) { return value != DBL_MAX; }
