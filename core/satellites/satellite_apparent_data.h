// A satellite seen from the Earth against its planet: standard and
// differential coordinates, separation, magnitude, in front of or behind
// the planet, position angle.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

// Data of satellite id at t in the frame of `code` (equator or ecliptic, of
// the reference and with the corrections the code names), the satellite and
// its planet both seen from the Earth:
//   [0] xi, [1] eta: standard coordinates about the planet (arcseconds);
//   [2], [3]: differential coordinates in longitude and latitude
//             (arcseconds);
//   [4] separation (arcseconds);
//   [5] visual magnitude;
//   [6] +1 behind the planet (farther than it), -1 in front;
//   [7] position angle from the north through the east, in (0, 360]
//       degrees.
// Returns true (out all 0) when either position is a void request.
// Leaves the engine's globals as the planet's request set them.
[[nodiscard]] bool SatelliteApparentData(BodyId id, const char code[4], double out[8], const Instant& t);
