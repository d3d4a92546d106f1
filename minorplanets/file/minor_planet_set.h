// The program's one minor-planet data set: for each body of a catalogue its
// number, name, photometric parameters and a table of heliocentric states
// (J2000 equator), one at a common epoch or, once integrated, one every 20
// days over the integrated span.
#pragma once

#include "core/math/matrix.h"

#include <cstdint>
#include <string>
#include <vector>

// Days between two rows of an integrated set.
inline constexpr double MinorPlanetRowStepDays = 20.0;

// The most bytes the state tables of a set may take: an integration stops
// short of more, and a file whose tables would take more is not read.
inline constexpr std::int64_t MaxIntegratedTableBytes = std::int64_t {2} << 30;

// Characters of a name that the set keeps.
inline constexpr std::size_t MinorPlanetNameCharacters = 19;

struct MinorPlanetRecord {
    int number = 0;    // catalogue number; 0 for an unnumbered body
    std::string name;  // UTF-8, at most 19 characters when read from a file
    double H = 0.0;    // absolute magnitude of the H-G law
    double G = 0.0;    // slope parameter of the H-G law
    double diameter = 0.0;           // km; 0 when unknown
    Matrix states = MatrixInit();    // rows x 6: x, y, z (AU), vx, vy, vz (AU/day)
};

struct MinorPlanetSet {
    double epoch = 0.0;  // TT JD of the initial states
    double start = 0.0;  // TT JD of the first integrated row; 0 when not integrated
    double end = 0.0;    // TT JD of the last integrated row; 0 when not integrated
    std::vector<MinorPlanetRecord> records;
    int integrated = 0;  // 1 when the tables hold rows every 20 days from start to end
};

// The set every minor-planet computation reads: created empty at start-up,
// never replaced while the program runs, destroyed at exit; nullptr outside
// that time.
extern MinorPlanetSet* LoadedMinorPlanetSet;
// Number of records after the last successful load; 0 before any.
extern int MinorPlanetCount;
// Absolute path of the current minor-planet file, the one integration and
// reset rewrite.
extern std::string MinorPlanetFilePath;
// The folder of the program's executable, which holds the set installed
// with the program: the program reads from it and never writes into it.
// Empty when not known.
extern std::string MinorPlanetProgramFolder;

// Creates the empty set (when there is none); destroys it, which leaves no
// records to count.
void CreateLoadedMinorPlanetSet();
void DestroyLoadedMinorPlanetSet();

// Short name of the current set for worksheet titles: the current file's
// name without folder and last extension, then "(I)" when the set is
// integrated.
std::string MinorPlanetSetName();
