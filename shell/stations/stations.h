// The stations of the run: read from station.ini in the working folder at
// start, edited by the "2-Where" page, written back at exit.
#pragma once

#include "platform/file_result.h"
#include "shell/stations/station_file.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The most bytes station.ini may hold: a larger file is not read.
inline constexpr std::uint64_t LargestStationFile = std::uint64_t {4} << 20;

extern StationMap Stations;
extern std::string CurrentStationName;  // the station of every computation
extern std::string DefaultStationName;  // the station selected at start

// The record under CurrentStationName; a name that names no station gets an
// empty record inserted under it.
StationRecord& CurrentStation();

// The path of station.ini in the working folder.
QString StationFilePath();

// Reads station.ini into Stations, setting DefaultStationName and
// CurrentStationName from its "[default__]" section. When the file cannot be
// read, the Paris Observatory becomes the one station, default and current;
// when there is no file, it is written at once. Fails only when that write
// failed (then `error` says why). A file that is there but cannot be read
// is left as it is: UnreadStationFileRefusal then says why.
//
// Sections skipped because their names would not read back (see
// ParseStationFile) go to `skipped`, and the file as read is kept beside it
// as station.ini.bak before anything rewrites it; `backupError` says why
// that copy failed, when it did.
FileResult LoadStations(QString* error = nullptr, std::vector<std::string>* skipped = nullptr,
                        QString* backupError = nullptr);

// The path of the copy LoadStations keeps of a file it could not read whole.
QString StationBackupPath();

// Why the last LoadStations could not read the station.ini that is there
// (it cannot be opened, is no regular file, or is larger than
// LargestStationFile); empty when it read the
// file or there was none. The file is the user's, and SaveStations leaves
// it as it is.
QString UnreadStationFileRefusal();

// Writes Stations and DefaultStationName to station.ini, replacing the file
// only once the new one is complete. Fails with the reason in `error`, and
// always while UnreadStationFileRefusal is not empty.
FileResult SaveStations(QString* error = nullptr);

// Lets the computing core read the current station. A name that names no
// station gives the core its neutral station.
void InstallCurrentStationForCore();
