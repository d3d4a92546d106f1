// Opening the "2-Where" page's table dialogs: the city tree (about 9,800
// lines) and the zone table built from the system's zone database.

#include "shell/pages/location_dialog.h"
#include "shell/stations/location_tables.h"
#include "shell/stations/time_zone_table.h"

#include "bench/offscreen_app.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_CityTree(benchmark::State& state)
{
    OffscreenBenchApp();
    for (auto _ : state) {
        LocationDialog dialog(QStringLiteral("Select a location"), CityTable());
        benchmark::DoNotOptimize(&dialog);
    }
}
BENCHMARK(BM_CityTree)->Unit(benchmark::kMillisecond);

void BM_TimeZoneTable(benchmark::State& state)
{
    OffscreenBenchApp();
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeZoneTable(2024));
}
BENCHMARK(BM_TimeZoneTable)->Unit(benchmark::kMillisecond);

} // namespace
