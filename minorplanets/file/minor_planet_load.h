// Loading and saving whole minor-planet files by path.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include <string>

// The message shown when a minor-planet file cannot be loaded; a second line
// names the reason.
inline constexpr const char* BadMinorPlanetFileMessage = "Minor Planets : bad or nonexistent file!";

// Loads the file into the set. On success MinorPlanetCount becomes the
// number of records. True when the file cannot be opened or is refused: the
// user is told so, with the reason, and the set and MinorPlanetCount are
// left as they were.
[[nodiscard]] bool LoadMinorPlanetFile(MinorPlanetSet& set, const std::string& path);

// Writes the set to the path through a temporary file in the same folder
// that replaces the target only once complete, so a failed write leaves the
// earlier file whole. A read-only target is refused and left as it was, and
// so is a set that would make a file the reader refuses.
// True on failure, with a reason when asked.
[[nodiscard]] bool SaveMinorPlanetFile(const std::string& path, const MinorPlanetSet& set,
                                       std::string* reason = nullptr);

// Where a minor-planet file named by the settings is: an absolute path as
// it stands; a relative one in the working folder, then in the folder of the
// program (where the build puts the default set). The first that exists, or
// the one in the working folder when neither does.
std::string LocateMinorPlanetFile(const std::string& name, const std::string& workingFolder,
                                  const std::string& programFolder);

// The file a set meant for `path` is written to. The program never writes
// into its own folder: a path there (the set installed with the program),
// or one whose links lead there, is written to the working folder under its
// own name instead, or, when the working folder holds a file or link of
// that name already, under the first free "name-N.ext" beside it, so that
// nothing there is lost. Any other path,
// and every path when the working folder is the program's, as it stands.
std::string MinorPlanetWritePath(const std::string& path, const std::string& workingFolder,
                                 const std::string& programFolder);
