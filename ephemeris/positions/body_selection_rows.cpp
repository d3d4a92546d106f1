#include "ephemeris/positions/body_selection_rows.h"

#include "core/bodies/minor_planet_names.h"

#include <cstdio>

const std::vector<BodyTreeRow>& FixedBodyTreeRows()
{
    static const std::vector<BodyTreeRow> rows = {
        {"Sun", 1, 0},
        {"Barycenter of the Solar System", 2, 1},
        {"Mercury", 1, 100},
        {"Venus", 1, 200},
        {"Earth", 1, 300},
        {"Moon", 2, 301},
        {"Earth-Moon barycenter", 2, 302},
        {"Mars", 1, 400},
        {"Phobos", 2, 401},
        {"Deimos", 2, 402},
        {"Jupiter", 1, 500},
        {"Io", 2, 501},
        {"Europa", 2, 502},
        {"Ganymede", 2, 503},
        {"Callisto", 2, 504},
        {"VI-Himalia", 2, 505},
        {"VII-Elara", 2, 506},
        {"VIII-Pasiphae", 2, 507},
        {"IX-Sinope", 2, 508},
        {"Saturn", 1, 600},
        {"Mimas", 2, 601},
        {"Enceladus", 2, 602},
        {"Tethys", 2, 603},
        {"Dione", 2, 604},
        {"Rhea", 2, 605},
        {"Titan", 2, 606},
        {"Hyperion", 2, 607},
        {"Iapetus", 2, 608},
        {"Uranus", 1, 700},
        {"Miranda", 2, 701},
        {"Ariel", 2, 702},
        {"Umbriel", 2, 703},
        {"Titania", 2, 704},
        {"Oberon", 2, 705},
        {"Neptune", 1, 800},
        {"Pluto", 1, 900},
        {"Ceres", 1, 1000},
        {"Pallas", 1, 1100},
        {"Juno", 1, 1200},
        {"Vesta", 1, 1300},
    };
    return rows;
}

std::vector<BodyTreeRow> BodyTreeRows()
{
    std::vector<BodyTreeRow> rows = FixedBodyTreeRows();
    const int count = LoadedMinorPlanetCount();
    for (int i = 0; i < count; ++i) {
        const MinorPlanetEntry entry = LoadedMinorPlanetEntry(i).value_or(MinorPlanetEntry{});
        char text[16];
        std::snprintf(text, sizeof text, "%5d ", entry.number);
        rows.push_back({text + entry.name, 1, LoadedMinorPlanetId(i)});
    }
    return rows;
}
