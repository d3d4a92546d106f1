// The general path of a Run (10 bodies x 1,000 dates, apparent geocentric)
// into a worksheet, against the bare position-engine calls for the same
// states.
#include "ephemeris/positions/general_ephemeris.h"

#include "core/engine/position_engine.h"
#include "core/time/julian_day.h"

#include "tests/support/recording_worksheet_writer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const std::vector<BodyId> Bodies = {SunId,     MoonId,   MercuryId, VenusId,   MarsId,
                                    JupiterId, SaturnId, UranusId,  NeptuneId, PlutoId};

std::vector<Instant> Dates()
{
    std::vector<Instant> dates;
    for (int i = 0; i < 1000; ++i)
        dates.push_back(InstantFromJD(TimeScaleTT, 2451545.0 + 0.37 * i));
    return dates;
}

void BM_GeneralEphemerisIntoWorksheet(benchmark::State& state)
{
    EphemerisTableRequest request;
    request.code = MakeFrameCode("00NA");
    request.centre = EarthId;
    request.bodies = Bodies;
    request.dates = Dates();
    for (auto _ : state) {
        testing_support::RecordingWorksheetWriter writer;
        benchmark::DoNotOptimize(WriteGeneralEphemeris(request, StationLines{}, writer));
        benchmark::DoNotOptimize(writer.ephemerisResults.rows);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_BareEngineCalls(benchmark::State& state)
{
    const std::vector<Instant> dates = Dates();
    double out[8];
    for (auto _ : state) {
        for (const Instant& t : dates) {
            for (BodyId body : Bodies) {
                benchmark::DoNotOptimize(ComputeBodyState(t, body, EarthId, "00NA", out));
                benchmark::DoNotOptimize(out);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

BENCHMARK(BM_GeneralEphemerisIntoWorksheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEngineCalls)->Unit(benchmark::kMillisecond);

} // namespace
