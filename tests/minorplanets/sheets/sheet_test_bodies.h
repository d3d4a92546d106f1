// Three bodies of the JPL Small-Body Database as Debian's kstars-data
// 5:3.6.2-2 ships them (asteroids.dat, elements at JD 2459800.5, J2000
// ecliptic), made into a set the sheets read, and the loaded set the
// position engine answers from while a test runs.
#pragma once

#include "minorplanets/positions/loaded_set_providers.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/file/minor_planet_set.h"

#include <array>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace sheet_tests {

inline constexpr double KstarsEpoch = 2459800.5;

struct KstarsBody {
    int number;
    const char* name;
    double H, G, diameter;
    // a (AU), e, i, node, argument of perihelion, mean anomaly (degrees)
    std::array<double, 6> elements;
};

inline constexpr std::array<KstarsBody, 3> KstarsBodies = {{
    {433, "Eros", 10.31, 0.46, 16.84,
     {1.4581505451557, .2227328427416296, 10.82795835269297, 304.2910556026917, 178.9325148860407,
      358.8212586092838}},
    {10, "Hygiea", 5.60, 0.0, 407.12,
     {3.14097945050426, .1113782559615029, 3.831224630322835, 283.1759501155389, 312.517746926598,
      4.280324744612909}},
    {2228, "Soyuz-Apollo", 11.70, 0.15, 0.0,
     {3.144497712562918, .1812459950032391, 1.990437391950781, 140.3725858838166, 284.6991776169267,
      302.0565794920886}},
}};

inline MinorPlanetRecord KstarsRecord(const KstarsBody& body)
{
    MinorPlanetRecord record;
    record.number = body.number;
    record.name = body.name;
    record.H = body.H;
    record.G = body.G;
    record.diameter = body.diameter;
    double elements[6];
    for (int k = 0; k < 6; ++k)
        elements[k] = k < 2 ? body.elements[k] : body.elements[k] * std::numbers::pi / 180.0;
    double state[6];
    (void)StateFromElements(body.number, elements, state);
    record.states.rows = 1;
    record.states.columns = 6;
    record.states.data.assign(state, state + 6);
    return record;
}

inline MinorPlanetSet KstarsSet()
{
    MinorPlanetSet set;
    set.epoch = KstarsEpoch;
    for (const KstarsBody& body : KstarsBodies)
        set.records.push_back(KstarsRecord(body));
    return set;
}

// The set loaded, with the engine's providers over it, for one test.
class LoadedSheetSet {
public:
    explicit LoadedSheetSet(MinorPlanetSet set, std::string path = "/data/kstars.bin")
    {
        CreateLoadedMinorPlanetSet();
        *LoadedMinorPlanetSet = std::move(set);
        MinorPlanetCount = static_cast<int>(LoadedMinorPlanetSet->records.size());
        savedPath_ = std::exchange(MinorPlanetFilePath, std::move(path));
        InstallLoadedSetProviders();
    }
    ~LoadedSheetSet()
    {
        RemoveLoadedSetProviders();
        DestroyLoadedMinorPlanetSet();
        MinorPlanetFilePath = savedPath_;
    }
    LoadedSheetSet(const LoadedSheetSet&) = delete;
    LoadedSheetSet& operator=(const LoadedSheetSet&) = delete;

    MinorPlanetSet& Set() { return *LoadedMinorPlanetSet; }

private:
    std::string savedPath_;
};

}  // namespace sheet_tests
