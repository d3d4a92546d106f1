// The catalogue conversion of 100,000 ASTORB-layout lines (made at build
// time from kstars-data's JPL elements, five-digit numbers), without
// filters, with the magnitude-at-opposition and range filters, and with the
// closest-approach filter.
#include "minorplanets/conversion/catalogue_conversion.h"
#include "minorplanets/conversion/conversion_filters.h"

#include "core/engine/notify.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

class Silent : public NotifyHook {
public:
    void Show(const char*) override {}
};

void Convert(benchmark::State& state, std::uint32_t flags)
{
    Silent silent;
    ScopedNotifyHook hook(silent);
    const std::string input = std::string(KELVANE_CATALOGUE_DIR) + "/kstars_astorb_100000.dat";
    const std::string output =
        (std::filesystem::temp_directory_path() / ("kelvane-convert-bench-" + std::to_string(::getpid()) + ".bin"))
            .string();
    ConversionOptions options;
    options.format = CatalogueFormat::Astorb;
    options.flags = flags;
    options.limits[1] = 14.0;
    options.limits[0] = 0.3;
    options.limits[6] = 0.3;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = ConvertCatalogue(input, output, options));
    state.counters["bodies"] = count;
    state.counters["lines/s"] = benchmark::Counter(100000.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    std::filesystem::remove(output);
}

void BM_ConvertAstorb100000(benchmark::State& state) { Convert(state, 0); }
void BM_ConvertAstorb100000Filtered(benchmark::State& state)
{
    Convert(state, ConvertOppositionMagnitude | ConvertEccentricityAtMost);
}

void BM_ConvertAstorb100000ClosestApproach(benchmark::State& state)
{
    Convert(state, ConvertClosestApproach);
}

BENCHMARK(BM_ConvertAstorb100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertAstorb100000Filtered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertAstorb100000ClosestApproach)->Unit(benchmark::kMillisecond);

} // namespace
