// The built-in tables of places behind the "Cities" and "Observatories"
// dialogs, in tree order: each entry is a child of the latest entry one
// level up.
//
// A city line has fixed columns (characters): 1-31 the name, 32-38 the
// latitude ("48°51'N"), 40-47 the longitude ("  2°21'E").
// An observatory line: 1-34 the name, 35-66 the place, 67-76 the longitude
// ("+  5 42.6": sign, degrees, minutes with one decimal, east positive),
// 77-85 the latitude ("+43 56.4"), 86-89 the altitude in metres.
#pragma once

#include <span>

struct LocationEntry {
    const char* text;  // UTF-8
    int level;         // 1 the top level
    const char* zone;  // the place's zone in the zone database, "" when none
};

// Built from GeoNames (cities15000, countryInfo, admin1Codes; CC-BY 4.0):
// continents, then countries (the United States by state, France by
// region), then their cities of 50,000 people or more and the capitals.
std::span<const LocationEntry> CityTable();
// Built from IRAF's observatory database: countries, then their
// observatories.
std::span<const LocationEntry> ObservatoryTable();
