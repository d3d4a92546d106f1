// Reading positions from a JPL ephemeris file at random and at sequential
// dates, against a bare reader written here: the whole file in memory, the
// record found by division, two Chebyshev sums, no checks.
#include "ephemlib/ephemlib.h"
#include "ephemlib/jpl_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file to read: $KELVANE_JPL_FILE, or the DE405 test file of the build
// (in this machine's byte order).
const char* JplPath()
{
    if (const char* path = std::getenv("KELVANE_JPL_FILE"))
        return path;
    return "build/tests/ephemlib/jpl/de405/UNIX.405";
}

class BareReader {
public:
    bool Load(const char* path)
    {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes_.size() < 2856) return false;
        first_ = Double(2652);
        span_ = Double(2668);
        au_ = Double(2680);
        // The record's length: the end of the last of the 13 series (the
        // nutations, the 12th, have two components; the librations' pointers
        // follow the DE number).
        std::size_t highest = 0;
        for (int i = 0; i < 13; ++i) {
            const std::size_t at = i < 12 ? 2696 + 12 * i : 2844;
            int p[3];
            for (int j = 0; j < 3; ++j) p[j] = Int(at + 4 * j);
            if (i < 11) std::copy(p, p + 3, pointers_[i]);
            const std::size_t end = p[0] == 0 ? 0 : p[0] - 1 + std::size_t(i == 11 ? 2 : 3) * p[1] * p[2];
            highest = std::max(highest, end);
        }
        recordDoubles_ = highest;
        const std::size_t recordBytes = highest * 8;
        coefficients_.resize((bytes_.size() - 2 * recordBytes) / 8);
        std::memcpy(coefficients_.data(), bytes_.data() + 2 * recordBytes, coefficients_.size() * 8);
        return true;
    }

    // Target minus centre (series numbers of the file, 0 Mercury .. 10 the
    // Sun), AU and AU/day.
    void State(int target, int centre, double jd, double st[6]) const
    {
        const std::size_t record = static_cast<std::size_t>((jd - first_) / span_);
        const double* r = &coefficients_[record * recordDoubles_];
        double t[6], c[6];
        Series(r, target, jd, t);
        Series(r, centre, jd, c);
        for (int k = 0; k < 6; ++k) st[k] = (t[k] - c[k]) / au_;
    }

private:
    double Double(std::size_t at) const
    {
        double v;
        std::memcpy(&v, &bytes_[at], 8);
        return v;
    }
    int Int(std::size_t at) const
    {
        std::int32_t v;
        std::memcpy(&v, &bytes_[at], 4);
        return v;
    }
    void Series(const double* record, int series, double jd, double st[6]) const
    {
        const int count = pointers_[series][1], parts = pointers_[series][2];
        const double partDays = span_ / parts;
        const double offset = jd - record[0];
        const int part = std::min(static_cast<int>(offset / partDays), parts - 1);
        const double x = 2.0 * (offset - part * partDays) / partDays - 1.0;
        const double* c = record + pointers_[series][0] - 1 + part * count * 3;
        for (int axis = 0; axis < 3; ++axis, c += count) {
            double t0 = 1.0, t1 = x, d0 = 0.0, d1 = 1.0;
            double value = c[0] + c[1] * x, rate = c[1];
            for (int k = 2; k < count; ++k) {
                const double t2 = 2.0 * x * t1 - t0, d2 = 2.0 * t1 + 2.0 * x * d1 - d0;
                value += c[k] * t2;
                rate += c[k] * d2;
                t0 = t1; t1 = t2; d0 = d1; d1 = d2;
            }
            st[axis] = value;
            st[axis + 3] = rate * 2.0 / partDays;
        }
    }

    std::vector<char> bytes_;
    std::vector<double> coefficients_;
    std::size_t recordDoubles_ = 0;
    double first_ = 0, span_ = 0, au_ = 0;
    int pointers_[11][3] = {};
};

// 4096 dates, random over 1960-2060 (range 0) or 0.37 days apart (range 1).
std::vector<double> Dates(bool sequential)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> uniform(2437000.0, 2473000.0);
    std::vector<double> jds(4096);
    for (std::size_t i = 0; i < jds.size(); ++i) jds[i] = sequential ? 2451545.0 + 0.37 * i : uniform(random);
    return jds;
}

// JPL body 5 (Jupiter) relative to 11 (the Sun), or range(1) as the target.
void BM_JplEph(benchmark::State& state)
{
    if (JPLopen(JplPath())) {
        state.SkipWithError("cannot open the JPL file (set KELVANE_JPL_FILE)");
        return;
    }
    const std::vector<double> jds = Dates(state.range(0) != 0);
    std::vector<std::vector<double>> dates;
    for (double jd : jds) dates.push_back({std::floor(jd), jd - std::floor(jd)});
    double st[6];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(JPLeph(dates[i++ % dates.size()], 5, 11, st));
        benchmark::DoNotOptimize(st);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BareReader(benchmark::State& state)
{
    BareReader reader;
    if (!reader.Load(JplPath())) {
        state.SkipWithError("cannot read the JPL file (set KELVANE_JPL_FILE)");
        return;
    }
    const std::vector<double> jds = Dates(state.range(0) != 0);
    double st[6];
    std::size_t i = 0;
    for (auto _ : state) {
        reader.State(4, 10, jds[i++ % jds.size()], st);
        benchmark::DoNotOptimize(st);
    }
    state.SetItemsProcessed(state.iterations());
}

// Argument 0: random dates; 1: sequential dates.
BENCHMARK(BM_JplEph)->ArgName("sequential")->Arg(0)->Arg(1);
BENCHMARK(BM_BareReader)->ArgName("sequential")->Arg(0)->Arg(1);

// The reader itself, Jupiter and the Sun at each date, with the file's
// coefficients in memory (range 1 = 0) or, as for a file above the
// in-memory limit, read record by record through the reader's cache (range
// 1 = 1); range 0 as above.
void BM_JplFileSeries(benchmark::State& state)
{
    const bool byRecord = state.range(1) != 0;
    ephemlib::JplFile file(byRecord ? 0 : ephemlib::JplFile::kInMemoryBytes);
    if (!file.Open(JplPath())) {
        state.SkipWithError("cannot open the JPL file (set KELVANE_JPL_FILE)");
        return;
    }
    const std::vector<double> jds = Dates(state.range(0) != 0);
    double target[6], centre[6];
    std::size_t i = 0;
    for (auto _ : state) {
        const double jd = jds[i++ % jds.size()];
        const double whole = std::floor(jd);
        benchmark::DoNotOptimize(file.SeriesState(ephemlib::JplSeries::Jupiter, whole, jd - whole, target));
        benchmark::DoNotOptimize(file.SeriesState(ephemlib::JplSeries::Sun, whole, jd - whole, centre));
        benchmark::DoNotOptimize(target);
        benchmark::DoNotOptimize(centre);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JplFileSeries)->ArgNames({"sequential", "by_record"})->ArgsProduct({{0, 1}, {0, 1}});

// The Earth (3) and the Moon (10) go through the Earth-Moon barycentre.
void BM_JplEphRandomDates(benchmark::State& state)
{
    if (JPLopen(JplPath())) {
        state.SkipWithError("cannot open the JPL file (set KELVANE_JPL_FILE)");
        return;
    }
    const std::vector<double> jds = Dates(false);
    std::vector<std::vector<double>> dates;
    for (double jd : jds) dates.push_back({std::floor(jd), jd - std::floor(jd)});
    double st[6];
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(JPLeph(dates[i++ % dates.size()], static_cast<int>(state.range(0)), 11, st));
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JplEphRandomDates)->Arg(3)->Arg(5)->Arg(10);

// Opening the file, whose coefficients are read whole into memory, beside
// the two shapes of that read at each iteration: into a zero-filled buffer
// (as the reader once did) and into uninitialised storage (as it does now).
// Milliseconds per open and per read, and the two reads' ratio.
void BM_OpenJplFile(benchmark::State& state)
{
    const int fd = ::open(JplPath(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        state.SkipWithError("cannot open the JPL file (set KELVANE_JPL_FILE)");
        if (fd >= 0) ::close(fd);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(status.st_size);
    using Clock = std::chrono::steady_clock;
    const auto millisecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double open = 0.0, zeroFilled = 0.0, uninitialised = 0.0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        {
            ephemlib::JplFile file;
            benchmark::DoNotOptimize(file.Open(JplPath()));
        }
        open += millisecondsSince(start);
        start = Clock::now();
        {
            std::vector<double> area(bytes / 8);
            benchmark::DoNotOptimize(::pread(fd, area.data(), area.size() * 8, 0));
            benchmark::DoNotOptimize(area.data());
        }
        zeroFilled += millisecondsSince(start);
        start = Clock::now();
        {
            const auto area = std::make_unique_for_overwrite<double[]>(bytes / 8);
            benchmark::DoNotOptimize(::pread(fd, area.get(), bytes / 8 * 8, 0));
            benchmark::DoNotOptimize(area.get());
        }
        uninitialised += millisecondsSince(start);
    }
    ::close(fd);
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / n;
    state.counters["zero_filled_read_ms"] = zeroFilled / n;
    state.counters["uninitialised_read_ms"] = uninitialised / n;
    state.counters["uninitialised/zero_filled"] = uninitialised / zeroFilled;
}
BENCHMARK(BM_OpenJplFile)->Unit(benchmark::kMillisecond);

} // namespace
