#include "core/bodies/body_name.h"

#include <cstdio>
#include <iterator>

#include "core/bodies/minor_planet_names.h"

namespace {

// Indexed by id / 100 for the multiples of 100.
const char* const PlanetNames[] = {
    "Sun",    "Mercury", "Venus",   "Earth",  "Mars",   "Jupiter", "Saturn",
    "Uranus", "Neptune", "Pluto",   "Ceres",  "Pallas", "Juno",    "Vesta",
};

// Indexed by the satellite number minus one.
const char* const MarsSatelliteNames[] = {"Phobos", "Deimos"};
const char* const JupiterSatelliteNames[] = {
    "Io", "Europa", "Ganymede", "Callisto", "VI-Himalia", "VII-Elara", "VIII-Pasiphae", "IX-Sinope",
};
const char* const SaturnSatelliteNames[] = {
    "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus",
};
const char* const UranusSatelliteNames[] = {"Miranda", "Ariel", "Umbriel", "Titania", "Oberon"};

template <std::size_t N>
std::string Entry(const char* const (&table)[N], int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return {};
    }
    return table[index];
}

std::string SatelliteName(BodyId id) {
    const int k = SatelliteNumber(id) - 1;
    switch (PlanetOfBody(id)) {
    case MarsId:
        return Entry(MarsSatelliteNames, k);
    case JupiterId:
        return Entry(JupiterSatelliteNames, k);
    case SaturnId:
        return Entry(SaturnSatelliteNames, k);
    case UranusId:
        return Entry(UranusSatelliteNames, k);
    default:
        return {};
    }
}

std::string MinorPlanetName(int index) {
    const std::optional<MinorPlanetEntry> entry = LoadedMinorPlanetEntry(index);
    if (!entry) {
        return {};
    }
    if (entry->number == 0) {
        return " ---- " + entry->name;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%5d ", entry->number);
    return digits + entry->name;
}

}  // namespace

std::string BodyName(BodyId id) {
    if (id < 0) {
        return {};
    }
    switch (id) {
    case BarycentreId:
        return "Barycenter";
    case MoonId:
        return "Moon";
    case EarthMoonBarycentreId:
        return "EMB";
    default:
        break;
    }
    if (id % 100 == 0) {
        return Entry(PlanetNames, id / 100);
    }
    if (IsLoadedMinorPlanet(id)) {
        return MinorPlanetName(LoadedMinorPlanetIndex(id));
    }
    return SatelliteName(id);
}
