// The position engine over the real library: an apparent planet and the
// apparent topocentric Moon, requests per second.
#include "core/time/julian_day.h"
#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/station.h"
#include "ephemlib/analytic/vsop87.h"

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
void BM_GeocentricMoon(benchmark::State& state) { RunRequests(state, MoonId, "00NA"); }

// What an apparent geocentric Mars cannot do without: three positions of
// Mars (the instant and two rounds of light time), one state with its
// velocity, the Earth's state and one nutation of the model in use, at the
// dates of BM_ApparentPlanet.
void BM_ApparentPlanetEvaluations(benchmark::State& state)
{
    using namespace ephemlib::analytic;
    double day = 0.0, p[3], st[6];
    for (auto _ : state) {
        day += 0.37;
        if (day > 7000.0) day = 0.0;
        for (int k = 0; k < 3; ++k) {
            Vsop87PlanetPosition(4, day - 0.01 * k, p);
            benchmark::DoNotOptimize(p);
        }
        Vsop87State(4, day - 0.02, st);
        benchmark::DoNotOptimize(st);
        Vsop87State(3, day, st);
        benchmark::DoNotOptimize(st);
        double nutation[2];
        NutationByModel(InstantFromJD(TimeScaleTT, 2451545.0 + day), nutation);
        benchmark::DoNotOptimize(nutation);
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_TopocentricMoon(benchmark::State& state) { RunRequests(state, MoonId, "T0NA"); }
void BM_TopocentricMoonHorizon(benchmark::State& state) { RunRequests(state, MoonId, "THNA"); }

BENCHMARK(BM_ApparentPlanet);
BENCHMARK(BM_ApparentPlanetEvaluations);
BENCHMARK(BM_GeocentricMoon);
BENCHMARK(BM_TopocentricMoon);
BENCHMARK(BM_TopocentricMoonHorizon);

} // namespace
