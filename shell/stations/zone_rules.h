// A time zone's offset and daylight-saving switches for one year, as the
// "2-Where" page takes them from the system's zone database ("System TZI",
// and the places of the city and observatory tables that name a zone).
#pragma once

#include "core/engine/station.h"

struct WhereFields;

struct ZoneRules {
    int standardOffset = 0;  // minutes, east positive
    int daylightBias = 0;    // minutes added while daylight saving is kept; 0 none
    // Month, week (5 the last), weekday (1 Sunday) and the local clock time
    // of each switch; all zero without daylight saving. The bias fields are
    // unused.
    DstRule toDaylight;
    DstRule toStandard;
};

// "System TZI": the switches into the two rows and their times, the offset
// and the bias as hours and minutes with the unit marks on; without
// daylight saving no weekday is chosen. The check box follows the zone.
void ApplySystemZoneRules(const ZoneRules& rules, WhereFields& fields);

// A chosen place in a named zone: the zone's offset and rule in the shape a
// country's rule gives (altitude 0; without daylight saving no rule at all).
void ApplyPlaceZoneRules(const ZoneRules& rules, WhereFields& fields);
