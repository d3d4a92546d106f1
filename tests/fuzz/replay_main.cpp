// Runs a fuzz harness without a fuzzing engine: every file of the folders
// named on the command line, its prefixes and copies of it with one byte
// changed (all of them within the first 4 KiB, a sample beyond), and each
// file of its "reproducers" subfolder once as it is. A harness that finds a
// fault aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::vector<std::uint8_t>& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

// Every position of the first FullyReplayed bytes is tried; past them (the
// coefficient records of a JPL file, say) about SampledBeyond positions,
// evenly spread, so that a large seed replays in a moment.
constexpr std::size_t FullyReplayed = 4096;
constexpr std::size_t SampledBeyond = 512;

std::size_t NextPosition(std::size_t at, std::size_t size)
{
    if (at < FullyReplayed)
        return at + 1;
    return at + std::max<std::size_t>(1, (size - FullyReplayed) / SampledBeyond);
}

int Replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Run(seed);
    int runs = 1;
    for (std::size_t length = 0; length < seed.size(); length = NextPosition(length, seed.size()), ++runs)
        Run(std::vector<std::uint8_t>(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(length)));
    for (std::size_t at = 0; at < seed.size(); at = NextPosition(at, seed.size())) {
        for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x80}}) {
            std::vector<std::uint8_t> changed = seed;
            changed[at] = changed[at] == value ? static_cast<std::uint8_t>(value ^ 1) : value;
            Run(changed);
            ++runs;
        }
    }
    return runs;
}

} // namespace

int main(int argc, char* argv[])
{
    int seeds = 0;
    int runs = 0;
    for (int k = 1; k < argc; ++k) {
        std::error_code error;
        std::filesystem::directory_iterator folder(argv[k], error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", argv[k], error.message().c_str());
            return 1;
        }
        for (const auto& entry : folder) {
            if (!entry.is_regular_file())
                continue;
            runs += Replay(entry.path());
            ++seeds;
        }
        // Reproducers of faults found: each file as it is, once.
        std::filesystem::directory_iterator reproducers(std::filesystem::path(argv[k]) / "reproducers", error);
        for (const auto& entry : error ? std::filesystem::directory_iterator() : reproducers) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            Run(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
            ++runs;
        }
        error.clear();
    }
    std::printf("%d seeds, %d inputs\n", seeds, runs);
    if (seeds == 0) {
        std::fprintf(stderr, "no seed found\n");
        return 1;
    }
    return 0;
}
