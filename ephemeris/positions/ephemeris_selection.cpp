/*
 * Holds the page's program-wide choices as globals, with helpers that fill and describe them: the
 * default planet list, the text beside "Bodies", and the remapping of chosen loaded minor planets
 * when a new set replaces the old. SelectionInLoadedSet follows each loaded minor planet through
 * its index in the old list to an entry in the new list. It then rebuilds the body's id from its
 * position in the new list.
 */
#include "ephemeris/positions/ephemeris_selection.h"

#include "core/bodies/body_name.h"

#include <algorithm>

std::vector<BodyId> SelectedBodies;
int MinorPlanetChosen = 0;
BodyId CentreBody = SunId;
std::vector<BodyId> RunBodies;
int RunBodyCount = 0;
std::string RunTitle;
std::vector<BodyId> PlanetSelection;
BodyId PhenomenaBody = SunId;
std::string PhenomenaTitle;

const std::array<double, 12> SatelliteWindowDays = {1.769, 3.551, 7.155, 16.689, 0.942,  1.37,
                                                    1.888, 2.734, 4.518, 15.945, 21.277, 79.33};

void AddDefaultPlanetSelection()
{
    // The find check makes repeated calls harmless: a second call adds nothing.
    for (BodyId id : {MercuryId, VenusId, MarsId, JupiterId, SaturnId, UranusId, NeptuneId, PlutoId}) {
        if (std::find(PlanetSelection.begin(), PlanetSelection.end(), id) == PlanetSelection.end())
            PlanetSelection.push_back(id);
    }
}

std::string BodiesText(const std::vector<BodyId>& bodies)
{
    if (bodies.size() == 1)
        return BodyName(bodies[0]);
    if (bodies.size() == 2)
        return BodyName(bodies[0]) + " " + BodyName(bodies[1]);
    // An empty list gives "0 bodies selected".
    return std::to_string(bodies.size()) + " bodies selected";
}

namespace {

bool SameBody(const MinorPlanetEntry& one, const MinorPlanetEntry& other)
{
    // Numbered entries match on number alone; number 0 marks an unnumbered body, which must then
    // match by name as well.
    return one.number == other.number && (one.number != 0 || one.name == other.name);
}

} // namespace

SelectionAfterLoad SelectionInLoadedSet(const std::vector<BodyId>& selection,
                                        const std::vector<MinorPlanetEntry>& before,
                                        const std::vector<MinorPlanetEntry>& after)
{
    SelectionAfterLoad kept;
    std::vector<std::size_t> places;
    for (BodyId id : selection) {
        if (!IsLoadedMinorPlanet(id)) {
            kept.bodies.push_back(id);
            continue;
        }
        // An old index outside `before` counts as not found, so that body is removed.
        const auto index = static_cast<std::size_t>(LoadedMinorPlanetIndex(id));
        const auto found = index < before.size()
            ? std::find_if(after.begin(), after.end(),
                           [&](const MinorPlanetEntry& entry) { return SameBody(entry, before[index]); })
            : after.end();
        if (found == after.end()) {
            kept.removed = true;
            continue;
        }
        // Only the position in `after` is kept, so the body's new id comes from the new set rather
        // than the old one.
        places.push_back(static_cast<std::size_t>(found - after.begin()));
    }
    // Sorting gives the new set's order, and unique drops repeats when two old entries match the
    // same new entry; places 5, 2, 5 yield the ids of places 2 and 5, after all other bodies.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (std::size_t place : places)
        kept.bodies.push_back(LoadedMinorPlanetId(static_cast<int>(place)));
    return kept;
}
