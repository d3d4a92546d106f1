// The text of station.ini:
//
//   [default__]
//   <default station name>
//   [<name>]                      nine lines per station, in name order
//   <latitude text>               north positive
//   <longitude text>              east positive
//   <comment>
//   <altitude>                    metres
//   <offset>                      minutes, east positive
//   <1 or 0>                      daylight saving kept
//   m,w,wd,h,min,bias             switch into daylight-saving time
//   m,w,wd,h,min,0                switch back
//   [end]
//
// Lines end with CR LF; lines of any length are read whole.
#pragma once

#include "core/engine/station.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stations by name, in byte order of the names.
using StationMap = std::map<std::string, StationRecord>;

struct StationFileContents {
    std::optional<std::string> defaultStationName;  // set by a "[default__]" section
    StationMap stations;
    // The section lines of stations skipped (with their eight lines) since
    // their names would not read back as stations ("[end ]", "[default__]x"),
    // their latitude or longitude holds no digit ("nan"), or they keep
    // daylight-saving time with a negative bias.
    std::vector<std::string> skippedSections;
};

// Reads the text of a station file (UTF-8). Reading stops at "[end]" or the
// end of the text; lines outside sections are skipped; a later section of a
// name replaces an earlier one; a section cut short by the end of the text
// keeps what it had. Every station gets its angles computed. A section whose
// name StationNameRefusal refuses (the file's keywords "end" and
// "default__", an empty name, a leading blank) is skipped, and so is one
// whose latitude or longitude text holds no digit, unless both are empty:
// the record the program itself fills in for a name that named no station
// (see CurrentStation) is written so, and reads back at latitude and
// longitude 0. A section that keeps daylight-saving time with a negative
// bias is skipped too (the daylight test would read the hour the clocks
// show twice as the one they skip); without daylight saving the bias is not
// used.
StationFileContents ParseStationFile(std::string_view text);

// The text of a station file holding these stations. Names that
// StationNameRefusal refuses are left out: they would not read back.
std::string StationFileText(const std::string& defaultStationName, const StationMap& stations);

// The station a first start gets: the Paris Observatory.
inline constexpr std::string_view ParisObservatoryName = "Paris Observatory";
StationRecord ParisObservatory();
