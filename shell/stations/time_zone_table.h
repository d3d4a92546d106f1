// The table behind "Zone hints": one row per country and zone of the
// system's zone database (zone.tab), named by the country (iso3166.tab) and
// the zone's comment, with its standard and daylight offsets of one year.
#pragma once

#include "shell/stations/where_fields.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

struct TimeZoneRow {
    std::string name;      // "United States, Eastern (most areas)"
    std::string zone;      // "America/New_York"
    int standardOffset = 0;  // minutes, east positive
    int daylightOffset = 0;
};

// The rows of zone.tab's text, named by the country names of iso3166.tab's
// text, with the offsets of `year` (the smaller and the larger of the 15
// January and 15 July offsets), sorted by name. Zones the system does not
// know are left out.
std::vector<TimeZoneRow> BuildTimeZoneTable(std::string_view zoneTab, std::string_view iso3166Tab,
                                            int year);
// The same from the system's zone database folder (/usr/share/zoneinfo);
// empty when its files cannot be read.
std::vector<TimeZoneRow> TimeZoneTable(int year,
                                             const QString& folder = QStringLiteral("/usr/share/zoneinfo"));

// An offset as the table shows it: "+4:30", "-3:00", "+0:00".
std::string ZoneOffsetText(int minutes);

// "Insert" of a row: the standard offset into the offset, the daylight
// shift into the bias.
void ApplyZoneHint(const TimeZoneRow& row, WhereFields& fields);
