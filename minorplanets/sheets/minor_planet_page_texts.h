// The texts the "4-Minor Planets" page shows of the current set: the file
// line with its integration state, the short set name of worksheet titles,
// and the dates of the stored states.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include <string>

struct MinorPlanetSetTitleTexts {
    // The file's name without its folder, then " (Integrated)" or
    // " (Not integrated)".
    std::string fileText;
    // The file's name without folder and last extension, then "(I)" when
    // integrated.
    std::string setName;
};

// The titles of the set stored at path; the folder ends at the platform's
// separator.
MinorPlanetSetTitleTexts MinorPlanetSetTitle(const std::string& path, bool integrated);

// "%.1f %s" of the origin (the epoch) and of the first and last integrated
// dates, each a TT JD and its date "%Y/%M/%D"; the last two empty when the
// set is not integrated.
struct MinorPlanetDateTexts {
    std::string origin;
    std::string from;
    std::string to;
};
MinorPlanetDateTexts MinorPlanetDates(const MinorPlanetSet& set);

// The date the page's choice names: 0 the epoch, 1 the start, 2 the end of
// the integration.
double ChosenMinorPlanetDate(const MinorPlanetSet& set, int choice);
