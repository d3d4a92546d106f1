// The series of the analytic theories: the kernels of the library against
// a plain summation of the same terms, term by term with the C library's
// sine and cosine, kept here as the reference. Each iteration takes a new
// date.
#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/series_table.h"
#include "ephemlib/analytic/vsop87.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace ephemlib::analytic;

// The next date, in days from J2000: an odd fraction of a day apart, within
// 20 years.
double NextDays(double& days)
{
    days += 1.37;
    if (days > 7300.0) days -= 7300.0;
    return days;
}

// Value and derivative of one coordinate, VSOP87 rows (A, B, C).
void ReferenceVsopCoordinate(const CoordinateSeries& c, double t, double& value, double& rate)
{
    value = rate = 0.0;
    double tPower = 1.0, tPowerBelow = 0.0;
    for (int k = 0; k < c.powers; ++k) {
        double sum = 0.0, sumRate = 0.0;
        for (int i = 0; i < c.byPower[k].count; ++i) {
            const double* row = c.byPower[k].rows + 3 * i;
            const double phase = row[1] + row[2] * t;
            sum += row[0] * std::cos(phase);
            sumRate -= row[0] * row[2] * std::sin(phase);
        }
        value += tPower * sum;
        rate += tPowerBelow * sum + tPower * sumRate;
        tPowerBelow = (k + 1) * tPower;
        tPower *= t;
    }
}

// The same for ELP/MPP02 rows (A, f0 .. f4).
void ReferenceElpCoordinate(const CoordinateSeries& c, double t, double& value, double& rate)
{
    value = rate = 0.0;
    double tPower = 1.0, tPowerBelow = 0.0;
    for (int k = 0; k < c.powers; ++k) {
        double sum = 0.0, sumRate = 0.0;
        for (int i = 0; i < c.byPower[k].count; ++i) {
            const double* f = c.byPower[k].rows + 6 * i + 1;
            const double phase = f[0] + t * (f[1] + t * (f[2] + t * (f[3] + t * f[4])));
            const double phaseRate = f[1] + t * (2.0 * f[2] + t * (3.0 * f[3] + t * 4.0 * f[4]));
            sum += f[-1] * std::sin(phase);
            sumRate += f[-1] * phaseRate * std::cos(phase);
        }
        value += tPower * sum;
        rate += tPowerBelow * sum + tPower * sumRate;
        tPowerBelow = (k + 1) * tPower;
        tPower *= t;
    }
}

void BM_Vsop87Reference(benchmark::State& state)
{
    const SeriesTable& table = Vsop87Table(static_cast<int>(state.range(0)));
    double days = 0.0, out[6];
    for (auto _ : state) {
        const double t = NextDays(days) / 365250.0;
        for (int c = 0; c < 3; ++c) ReferenceVsopCoordinate(table.coordinate[c], t, out[c], out[c + 3]);
        benchmark::DoNotOptimize(out);
    }
}

void BM_Vsop87State(benchmark::State& state)
{
    const int planet = static_cast<int>(state.range(0));
    double days = 0.0, out[6];
    for (auto _ : state) {
        Vsop87State(planet, NextDays(days), out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_Vsop87Position(benchmark::State& state)
{
    const int planet = static_cast<int>(state.range(0));
    double days = 0.0, out[3];
    for (auto _ : state) {
        Vsop87PlanetPosition(planet, NextDays(days), out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_ElpReference(benchmark::State& state)
{
    double days = 0.0, out[6];
    for (auto _ : state) {
        const double t = NextDays(days) / 36525.0;
        for (int c = 0; c < 3; ++c) ReferenceElpCoordinate(kElpMpp02De405.coordinate[c], t, out[c], out[c + 3]);
        benchmark::DoNotOptimize(out);
    }
}

void BM_ElpMoonState(benchmark::State& state)
{
    double days = 0.0, out[6];
    for (auto _ : state) {
        ElpMoonState(NextDays(days), out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_ElpMoonPosition(benchmark::State& state)
{
    double days = 0.0, out[3];
    for (auto _ : state) {
        ElpMoonPosition(NextDays(days), out);
        benchmark::DoNotOptimize(out);
    }
}

// Planets 1 Mercury .. 8 Neptune (3 the Earth).
BENCHMARK(BM_Vsop87Reference)->ArgName("planet")->DenseRange(1, 8);
BENCHMARK(BM_Vsop87State)->ArgName("planet")->DenseRange(1, 8);
BENCHMARK(BM_Vsop87Position)->ArgName("planet")->DenseRange(1, 8);
BENCHMARK(BM_ElpReference);
BENCHMARK(BM_ElpMoonState);
BENCHMARK(BM_ElpMoonPosition);

} // namespace
