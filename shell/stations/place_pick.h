// What the "2-Where" page takes from a line chosen in the "Cities" or
// "Observatories" tree.
#pragma once

#include "shell/stations/where_fields.h"

#include <string>
#include <string_view>

struct PlacePick {
    std::string line;         // the chosen line
    std::string parent;       // its parent's line (country, state or region)
    std::string grandparent;  // the parent's parent (continent); empty at the top levels
    std::string zone;         // the place's zone in the zone database, or empty
};

// A city: name, latitude and longitude from their columns, the zone (from
// the zone database for the year of ZoneSource() when the pick names one,
// else from the country), and the comment "continent, country".
void ApplyCityPick(const PlacePick& pick, WhereFields& fields);

// An observatory: name, coordinates turned into degrees, minutes and
// seconds, the zone as for a city, the comment "place - country" and the
// altitude. The continent of an earlier city pick is dropped.
void ApplyObservatoryPick(const PlacePick& pick, WhereFields& fields);

// "+  5 42.6" (sign, degrees, minutes with their decimals) as an angle
// text with its marks: 5°42'36".
std::string DegreesAndMinutesText(std::string_view text);
