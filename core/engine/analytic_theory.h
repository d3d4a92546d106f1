// Which source the position engine takes the planets, the Moon and the
// barycentres from: true (at start) the ephemeris library's analytic
// theories, false the open JPL file. The JPL import dialog switches it.
#pragma once

#include <string>

extern bool UseAnalyticTheory;

// The JPL file's name as worksheet titles show it while the file is in use;
// the JPL import dialog sets it when it accepts a file.
extern std::string JplFileName;
