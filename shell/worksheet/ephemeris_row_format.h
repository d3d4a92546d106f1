// The texts of one stored ephemeris result in the display units.
#pragma once

#include "shell/worksheet/display_units.h"

#include <string>
#include <string_view>

// Puts the symbol right after the integer part of a number text: in front
// of its first '.', or at its end when it has none.
void InsertUnitSymbol(std::string& text, std::string_view symbol);

// The eight texts of grid columns 1..8 of a result row whose values are
// x, y, z (AU), vx, vy, vz (AU/day), r, v. `equator` (kind 2) gives the
// longitude in hours. Columns in order: x, y, z, vx, vy, vz, r, v for the
// rectangular forms; longitude, latitude, distance, their rates, r, v for
// the spherical ones. A zero position or velocity stays zero in the unit
// vector form.
void FormatEphemerisRow(std::string out[8], const double values[8], bool equator,
                        const DisplayUnits& units);
