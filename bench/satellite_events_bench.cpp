// A year of phenomena of the Galilean satellites (2019): each of Io,
// Europa, Ganymede and Callisto searched over the whole year at once, and
// Io over the year in the page's windows of one period each; and the year
// with the satellites' positions taken from their whole states, the search's
// earlier source, in the same run.
#include "bench/median.h"
#include "ephemeris/phenomena/satellite_events.h"

#include "core/satellites/satellite_state.h"
#include "core/time/julian_day.h"
#include "ephemeris/phenomena/satellite_event_geometry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The satellite's offset as the search took it before: the first three
// values of its whole state (the velocity by differences of five
// evaluations of the theory).
bool OffsetFromState(double jd, BodyId satellite, double out[3])
{
    double state[8];
    if (SatelliteState(InstantFromJD(TimeScaleTT, jd), satellite, state))
        return true;
    std::copy(state, state + 3, out);
    return false;
}

// The year of the four satellites from positions alone and from whole
// states, in turn, the first alternating; the counters give the median
// seconds of each and the median of their ratio ("positions / states").
// Both must find the same events at the same dates.
void BM_GalileanYearPositionsAgainstStates(benchmark::State& state)
{
    SatelliteEventModel fromStates;
    fromStates.satelliteOffset = &OffsetFromState;
    const SatelliteEventModel fromPositions;
    std::vector<double> positions, states, ratio;
    bool positionsFirst = true;
    for (auto _ : state) {
        double seconds[2] = {};
        std::vector<SatelliteEvent> events[2];
        for (int turn = 0; turn < 2; ++turn) {
            const int shape = (turn == 0) == positionsFirst ? 0 : 1;
            const auto start = std::chrono::steady_clock::now();
            for (int s = 0; s < 4; ++s) {
                if (FindSatelliteEvents(kFirst, kFirst + 365.0, s, nullptr, shape == 0 ? fromPositions : fromStates))
                    events[shape].insert(events[shape].end(), SatelliteEventList.begin(), SatelliteEventList.end());
            }
            seconds[shape] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (events[0] != events[1]) {
            state.SkipWithError("positions and states give different events");
            break;
        }
        positions.push_back(seconds[0]);
        states.push_back(seconds[1]);
        ratio.push_back(seconds[0] / seconds[1]);
        positionsFirst = !positionsFirst;
        state.counters["events"] = static_cast<double>(events[0].size());
    }
    if (ratio.empty())
        return;
    state.counters["positions s"] = Median(positions);
    state.counters["states s"] = Median(states);
    state.counters["positions / states"] = Median(ratio);
}
BENCHMARK(BM_GalileanYearPositionsAgainstStates)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

} // namespace
