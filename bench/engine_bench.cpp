// The position engine over the real library: an apparent planet and the
// apparent topocentric Moon, requests per second.
#include "core/time/julian_day.h"
#include "core/engine/iers_model.h"
#include "core/engine/position_engine.h"
#include "core/engine/precession_nutation.h"
#include "core/engine/station.h"
#include "ephemlib/analytic/vsop87.h"

#include <benchmark/benchmark.h>
#include <erfa.h>

#include <chrono>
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
double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The share of the IAU 2000A nutation (the IERS model) in an apparent
// geocentric Mars, timed side by side at each new date: the place as the
// engine computes it, the nutation as the library computes it, and ERFA's
// eraNut00a, both at a date the place did not ask for (no value kept).
// nutation_share is the nutation's part of the place; eraNut00a_share what
// that part would be with eraNut00a's angles in its place.
void BM_NutationShareOfApparentPlanet(benchmark::State& state)
{
    const ParisObservatory paris;
    const ScopedCurrentStationProvider station(paris);
    const std::uint8_t model = IersModelFlag;
    IersModelFlag = 1;
    using Clock = std::chrono::steady_clock;
    double place = 0.0, own = 0.0, erfa = 0.0, out[8], nutation[2];
    double day = 0.0;
    for (auto _ : state) {
        day += 0.37;
        if (day > 7000.0) day = 0.0;
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ComputeBodyState(InstantFromJD(TimeScaleTT, 2451545.0 + day), MarsId, EarthId, "00NA", out));
        const Clock::time_point placed = Clock::now();
        NutationByModel(InstantFromJD(TimeScaleTT, 2451545.0 + day + 0.001), nutation);
        benchmark::DoNotOptimize(nutation);
        const Clock::time_point nutated = Clock::now();
        eraNut00a(2451545.0, day + 0.001, &nutation[0], &nutation[1]);
        benchmark::DoNotOptimize(nutation);
        const Clock::time_point done = Clock::now();
        place += SecondsBetween(start, placed);
        own += SecondsBetween(placed, nutated);
        erfa += SecondsBetween(nutated, done);
    }
    IersModelFlag = model;
    state.counters["nutation_share"] = own / place;
    state.counters["eraNut00a_share"] = erfa / (place - own + erfa);
    state.counters["place_us"] = 1e6 * place / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_TopocentricMoon(benchmark::State& state) { RunRequests(state, MoonId, "T0NA"); }
void BM_TopocentricMoonHorizon(benchmark::State& state) { RunRequests(state, MoonId, "THNA"); }

BENCHMARK(BM_ApparentPlanet);
BENCHMARK(BM_ApparentPlanetEvaluations);
BENCHMARK(BM_NutationShareOfApparentPlanet);
BENCHMARK(BM_GeocentricMoon);
BENCHMARK(BM_TopocentricMoon);
BENCHMARK(BM_TopocentricMoonHorizon);

} // namespace
