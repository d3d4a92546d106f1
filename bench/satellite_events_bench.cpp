// A year of phenomena of the Galilean satellites (2019): each of Io,
// Europa, Ganymede and Callisto searched over the whole year at once, and
// Io over the year in the page's windows of one period each.
#include "ephemeris/phenomena/satellite_events.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFirst = 2458484.5;  // 2019 January 1

void BM_GalileanEventsOfAYear(benchmark::State& state)
{
    std::size_t events = 0;
    for (auto _ : state) {
        events = 0;
        for (int s = 0; s < 4; ++s) {
            if (FindSatelliteEvents(kFirst, kFirst + 365.0, s, nullptr))
                events += SatelliteEventList.size();
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_GalileanEventsOfAYear)->Unit(benchmark::kMillisecond);

void BM_IoEventsOfAYearByPeriod(benchmark::State& state)
{
    constexpr double window = 1.769;
    std::size_t events = 0;
    for (auto _ : state) {
        events = 0;
        for (double t = kFirst; t < kFirst + 365.0; t += window) {
            if (FindSatelliteEvents(t, t + window, 0, nullptr))
                events += SatelliteEventList.size();
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_IoEventsOfAYearByPeriod)->Unit(benchmark::kMillisecond);

} // namespace
