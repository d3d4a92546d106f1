// The observer station as the computing core reads it. The stations
// themselves (the map, station.ini, the "2-Where" page) belong to the shell;
// the core only reads the current one through a provider that the shell
// installs.
#pragma once

#include "core/seams/scoped_install.h"

#include <string>

// One daylight-saving switch.
struct DstRule {
    int month = 0;    // 1 January .. 12 December
    int week = 0;     // 1..4 the nth occurrence of the weekday, 5 the last
    int weekday = 0;  // 1 Sunday .. 7 Saturday
    int hour = 0;     // local clock time of the switch
    int minute = 0;
    int bias = 0;     // daylight shift in minutes (the start rule's is used)
};

struct StationRecord {
    std::string latitudeText;   // sexagesimal degrees, north positive
    std::string longitudeText;  // sexagesimal degrees, east positive
    std::string comment;
    int altitude = 0;           // metres
    int gmtOffset = 0;          // minutes, east positive
    int daylightSaving = 0;     // 1 when the station keeps daylight-saving time
    DstRule startRule;
    DstRule endRule;
    // Derived from the texts by ComputeStationAngles; nothing else writes them.
    // An empty record starts with those of empty texts: latitude and
    // longitude 0.
    double latitudeDegrees = 0.0;
    double longitudeDegrees = 0.0;
    double sinLatitude = 0.0;
    double cosLatitude = 1.0;
};

class CurrentStationProvider {
public:
    virtual ~CurrentStationProvider() = default;
    // The record of the current station, or nullptr when the current name
    // names no station.
    virtual const StationRecord* Current() const = 0;
};

// Installs the provider (nullptr: no station) and returns the one it
// replaces. The provider must outlive its installation.
const CurrentStationProvider* InstallCurrentStationProvider(const CurrentStationProvider* provider);
using ScopedCurrentStationProvider = ScopedInstall<const CurrentStationProvider, &InstallCurrentStationProvider>;

// The current station. When no provider is installed or the name is unknown
// this is a safe record at Greenwich on the equator (offset 0, no daylight
// saving, latitude 0 with sin 0 and cos 1), never one with sin = cos = 0.
const StationRecord& CurrentStationRecord();
