// The position engine over the real library: an apparent planet and the
// apparent topocentric Moon, requests per second.
#include "core/time/julian_day.h"
#include "core/engine/position_engine.h"
#include "core/engine/station.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class ParisObservatory : public CurrentStationProvider {
public:
    const StationRecord* Current() const override { return &record; }
    const StationRecord record = [] {
        StationRecord r;
        r.latitudeDegrees = 48.8366;
        r.longitudeDegrees = 2.3364;
        r.sinLatitude = std::sin(r.latitudeDegrees * 0.017453292519943295);
        r.cosLatitude = std::cos(r.latitudeDegrees * 0.017453292519943295);
        r.altitude = 67;
        return r;
    }();
};

void RunRequests(benchmark::State& state, BodyId body, const char* code)
{
    const ParisObservatory paris;
    const ScopedCurrentStationProvider station(paris);
    double out[8];
    double day = 0.0;
    for (auto _ : state) {
        // A new moment each time, an odd fraction of a day apart.
        day += 0.37;
        if (day > 7000.0) day = 0.0;
        const Instant t = InstantFromJD(TimeScaleTT, 2451545.0 + day);
        benchmark::DoNotOptimize(ComputeBodyState(t, body, EarthId, code, out));
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ApparentPlanet(benchmark::State& state) { RunRequests(state, MarsId, "00NA"); }
void BM_TopocentricMoon(benchmark::State& state) { RunRequests(state, MoonId, "T0NA"); }
void BM_TopocentricMoonHorizon(benchmark::State& state) { RunRequests(state, MoonId, "THNA"); }

BENCHMARK(BM_ApparentPlanet);
BENCHMARK(BM_TopocentricMoon);
BENCHMARK(BM_TopocentricMoonHorizon);

} // namespace
