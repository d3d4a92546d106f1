// The zone rules of the countries the "2-Where" page knows by name: a city
// or observatory of one of these countries gets its offset and daylight
// rule from the country's code (French and English names side by side).
#pragma once

#include <map>
#include <string>

// Rule codes of CountryRuleMap.
enum CountryRule : int {
    CountryRuleLongitude = -1,   // the zone follows the longitude
    CountryRuleWesternEurope = 0,  // UT, daylight saving 01:00 to 02:00
    CountryRuleCentralEurope = 1,  // +1 h, 02:00 to 03:00
    CountryRuleEasternEurope = 2,  // +2 h, 02:00 to 03:00
    CountryRuleMoscow = 3,         // +3 h, 02:00 to 03:00
    CountryRuleRomania = 201,      // +2 h, 00:00 to 01:00
    CountryRuleBaltic = 234,       // +2 h, 03:00 to 04:00
};

// Country name to rule code, 79 names.
const std::map<std::string, int>& CountryRuleMap();
