// The choice between the analytic theories and a JPL planetary ephemeris
// file ("use VSOP", "use JPL").
#pragma once

#include <functional>
#include <optional>
#include <string>

// True when the upper-cased path holds "UNIX." and, somewhere after it,
// "200", "405" or "406".
bool IsJplEphemerisName(const std::string& path);

// The name worksheet titles show for an accepted path: its last nine
// characters (the whole path when shorter).
std::string JplTitleName(const std::string& path);

inline constexpr const char* JplNameMessage = "file UNIX.200/405/406 not found";

// "use JPL": the analytic theories stay in use unless `open` (true =
// failure) opens the path and its name is one of the three ephemerides;
// then UseAnalyticTheory becomes false and JplFilePath and JplFileName
// follow the path. Returns the message to show, nothing on success.
std::optional<std::string> UseJplFile(const std::string& path,
                                      const std::function<bool(const std::string&)>& open);
// The same through the ephemeris library's JPLopen.
std::optional<std::string> UseJplFile(const std::string& path);

// "use VSOP": back to the analytic theories (JplFilePath stays).
void UseAnalyticTheories();
