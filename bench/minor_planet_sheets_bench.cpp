// The six minor-planet worksheets of the default set (6,297 bodies of the
// JPL Small-Body Database at JD 2459800.5, as the build writes it), on the
// recording writer.
#include "minorplanets/positions/loaded_set_providers.h"
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/sheets/minor_planet_phenomena_sheets.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/sheets/minor_planet_sheets.h"

#include "tests/support/recording_worksheet_writer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>

namespace {

constexpr double Epoch = 2459800.5;

// The default set loaded, with the engine's providers over it.
class DefaultSet {
public:
    DefaultSet()
    {
        CreateLoadedMinorPlanetSet();
        std::ifstream in(KELVANE_DEFAULT_MINOR_PLANETS, std::ios::binary);
        ok_ = in && !ReadMinorPlanetFile(*LoadedMinorPlanetSet, in);
        InstallLoadedSetProviders();
    }
    ~DefaultSet()
    {
        RemoveLoadedSetProviders();
        DestroyLoadedMinorPlanetSet();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

void Sheet(benchmark::State& state, const std::function<void(WorksheetWriter&)>& write)
{
    DefaultSet set;
    if (!set.ok()) {
        state.SkipWithError("the default set cannot be read");
        return;
    }
    for (auto _ : state) {
        testing_support::RecordingWorksheetWriter writer;
        write(writer);
        benchmark::DoNotOptimize(writer.rows);
    }
    state.counters["bodies"] = static_cast<double>(LoadedMinorPlanetSet->records.size());
}

void BM_ElementsSheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) { WriteElementsSheet(*LoadedMinorPlanetSet, Epoch + 50.0, "x", w); });
}
void BM_PosVelSheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) { WritePosVelSheet(*LoadedMinorPlanetSet, Epoch + 50.0, "x", w); });
}
void BM_ParametersSheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) { WriteParametersSheet(*LoadedMinorPlanetSet, Epoch, "x", w); });
}
void BM_ApproachesSheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) {
        WriteApproachesSheet(*LoadedMinorPlanetSet, ApproachCandidates(*LoadedMinorPlanetSet, Epoch), Epoch, "x", w);
    });
}
void BM_VisibilitySheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) { WriteVisibilitySheet(*LoadedMinorPlanetSet, Epoch, true, w); });
}
void BM_OppositionsSheet(benchmark::State& state)
{
    Sheet(state, [](WorksheetWriter& w) { WriteOppositionsSheet(*LoadedMinorPlanetSet, 2022, w); });
}

BENCHMARK(BM_ElementsSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PosVelSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParametersSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApproachesSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibilitySheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OppositionsSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
