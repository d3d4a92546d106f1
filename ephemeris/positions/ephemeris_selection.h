// What the "3-Ephemeris" page has chosen, for the whole program: the bodies
// and centre of a Run, the bodies the last Run accepted, the planets of the
// illumination and rotation tables, and the body of the phenomena tables.
#pragma once

#include "core/bodies/body_id.h"
#include "core/bodies/minor_planet_names.h"

#include <array>
#include <string>
#include <vector>

// Bodies chosen with "Bodies", in the body tree's order (loaded minor
// planets last).
extern std::vector<BodyId> SelectedBodies;
// 1 when the last "Bodies" choice held a loaded minor planet.
extern int MinorPlanetChosen;
// The centre of the Run (the Sun at start).
extern BodyId CentreBody;
// The SelectedBodies the last Run accepted, in order, and their number.
extern std::vector<BodyId> RunBodies;
extern int RunBodyCount;
// The title of the last Run (the body's name or "Planetary", and the frame
// text).
extern std::string RunTitle;
// The planets of the illumination and rotation tables.
extern std::vector<BodyId> PlanetSelection;
// The body of the phenomena tables and their first title line.
extern BodyId PhenomenaBody;
extern std::string PhenomenaTitle;

// The period in days of each satellite of the events combo (Io .. Iapetus).
extern const std::array<double, 12> SatelliteWindowDays;

// The planets Mercury, Venus, Mars .. Pluto, added to PlanetSelection when
// the page is made; ids already there are not added again.
void AddDefaultPlanetSelection();

// The text beside "Bodies": the name of one body, the names of two, else
// "%d bodies selected".
std::string BodiesText(const std::vector<BodyId>& bodies);

// The chosen bodies once another minor-planet set is loaded in place of
// `before`: a loaded minor planet stays chosen where `after` holds the same
// body (the same number; for an unnumbered body, the same name), at its
// place there, and is removed where it does not; the other bodies stay as
// they were. The minor planets come last, in the new set's order, as the
// body tree gives them.
struct SelectionAfterLoad {
    std::vector<BodyId> bodies;
    bool removed = false; // some were: tell the user
};
SelectionAfterLoad SelectionInLoadedSet(const std::vector<BodyId>& selection,
                                        const std::vector<MinorPlanetEntry>& before,
                                        const std::vector<MinorPlanetEntry>& after);
