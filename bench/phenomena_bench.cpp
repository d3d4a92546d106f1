// The geocentric phenomena tables of Mercury, Venus and Mars for ten
// years: the worksheet's whole computation, written into the recording
// writer.
#include "ephemeris/positions/ephemeris_tables.h"

#include "core/engine/analytic_theory.h"
#include "tests/support/recording_worksheet_writer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GeocentricPhenomenaTenYears(benchmark::State& state)
{
    UseAnalyticTheory = true;
    PhenomenaRequest request;
    request.centre = PhenomenaCentre::Geocentric;
    request.body = static_cast<BodyId>(state.range(0));
    request.fromYear = 2020;
    request.years = 10;
    for (auto _ : state) {
        testing_support::RecordingWorksheetWriter writer;
        benchmark::DoNotOptimize(WritePhenomenaTable(request, writer));
    }
}
BENCHMARK(BM_GeocentricPhenomenaTenYears)
    ->Arg(MercuryId)
    ->Arg(VenusId)
    ->Arg(MarsId)
    ->Unit(benchmark::kMillisecond);

}  // namespace
