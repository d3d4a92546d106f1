// The six worksheets of a minor-planet set: visibility at a date, orbital
// parameters, approaches to the Earth's orbit, oppositions in a year, and
// the states and elements at a date. Each writes one worksheet through the
// writer; the caller opens the worksheet and runs the computation around it.
//
// Parameters, Approaches, Visibility and Oppositions reach the bodies
// through the position engine (ids 100 x index + 99), so their set must be
// the loaded one; the states and elements read the set they are given.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include "ephemeris/positions/osculating_elements.h"

#include <string>
#include <vector>

class WorksheetWriter;

// The last title line of the sortable sheets.
inline constexpr const char* MinorPlanetSortLine = "Sort<> : (Ctrl UP, Alt DOWN)+click";

// States (x, y, z, vx, vy, vz on the J2000 equator) of every record at the
// TT JD; `path` heads the title.
void WritePosVelSheet(const MinorPlanetSet& set, double jd, const std::string& path, WorksheetWriter& writer);
// Heliocentric J2000 ecliptic elements of every record at the TT JD.
void WriteElementsSheet(const MinorPlanetSet& set, double jd, const std::string& path, WorksheetWriter& writer);

// Perihelion and aphelion distances, period, H, G and diameter at the TT
// JD; `fileText` is the page's text of the current file.
void WriteParametersSheet(const MinorPlanetSet& set, double jd, const std::string& fileText,
                          WorksheetWriter& writer);

// A record whose osculating orbit at the date comes within 1.3 AU of the
// Sun, with its elements there.
struct ApproachCandidate {
    int index = 0;
    OrbitalElements elements;
};
// The records of perihelion distance below 1.3 AU at the TT JD, in order.
std::vector<ApproachCandidate> ApproachCandidates(const MinorPlanetSet& set, double jd);
// The candidates' four approach distances to the Earth's orbit and the
// least of them; a body is listed when one distance is at most 0.3 AU.
void WriteApproachesSheet(const MinorPlanetSet& set, const std::vector<ApproachCandidate>& candidates, double jd,
                          const std::string& fileText, WorksheetWriter& writer);
