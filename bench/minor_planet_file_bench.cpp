// Reading minor-planet files: a set of 7,000 bodies at one epoch, as the
// default catalogue is, from a file on disk.
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_load.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

MinorPlanetSet CatalogueSet(int bodies)
{
    MinorPlanetSet set;
    set.epoch = 2459800.5;
    for (int k = 0; k < bodies; ++k) {
        MinorPlanetRecord record;
        record.number = k + 1;
        record.name = "Body " + std::to_string(k + 1);
        record.H = 10.0 + 0.001 * k;
        record.G = 0.15;
        // Radii run from 2.0 for the first body to 3.3998 for the 7,000th (k = 6999), and phases
        // step 0.01 radians, so no two rows match.
        const double r = 2.0 + 0.0002 * k;
        const double phase = 0.01 * k;
        record.states.rows = 1;
        record.states.columns = 6;
        // The single row's fourth and fifth values form a vector at right angles to the first two,
        // of length 0.01 whatever the radius.
        record.states.data = {r * std::cos(phase), r * std::sin(phase), 0.05, -0.01 * std::sin(phase),
                              0.01 * std::cos(phase), 0.0};
        set.records.push_back(record);
    }
    return set;
}

void ReadSevenThousandBodies(benchmark::State& state)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "kelvane-bench-7000.bin").string();
    // A true result from the save is taken as failure, and the benchmark is skipped before any
    // read.
    if (SaveMinorPlanetFile(path, CatalogueSet(7000))) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        // A fresh set and stream each turn, so every read starts empty at the file's start, with
        // the open timed too.
        MinorPlanetSet set;
        std::ifstream file(path, std::ios::binary);
        const bool refused = ReadMinorPlanetFile(set, file);
        benchmark::DoNotOptimize(refused);
        benchmark::DoNotOptimize(set.records.data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(ReadSevenThousandBodies)->Unit(benchmark::kMillisecond);

} // namespace
