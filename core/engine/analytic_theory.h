// Which source the position engine takes the planets, the Moon and the
// barycentres from: true (at start) the ephemeris library's analytic
// theories, false the open JPL file. The JPL import dialog switches it.
#pragma once

extern bool UseAnalyticTheory;
