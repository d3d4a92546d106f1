// Fuzz harness of the catalogue conversion. The first byte chooses the
// input format (ASTORB, Pos/Vel, Elements) and the filters, the rest is
// the catalogue. Whatever the bytes, the conversion either writes a file
// that reads back with as many bodies as it said, every state finite and
// every name valid UTF-8 of at most the set's length, or writes nothing;
// no temporary file is left behind.
#include "minorplanets/conversion/catalogue_conversion.h"
#include "minorplanets/file/minor_planet_file.h"

#include "core/engine/notify.h"
#include "core/text/utf8_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class Silent : public NotifyHook {
public:
    void Show(const char*) override {}
};

// A folder on a memory file system when there is one, so the flushes of
// the conversion cost nothing.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path path = base / ("kelvane-convert-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

struct RemoveFolder {
    ~RemoveFolder()
    {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    static ScopedNotifyHook hook(silent);
    static RemoveFolder cleanup;
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    ConversionOptions options;
    options.format = static_cast<CatalogueFormat>(choice % 3);
    options.separator = (choice & 0x4) != 0 ? '\t' : ',';
    options.excludeFirstFour = (choice & 0x8) != 0;
    if ((choice & 0x10) != 0)
        options.flags |= ConvertNumberedOnly;
    if ((choice & 0x20) != 0) {
        options.flags |= ConvertFromList;
        options.list = ParseAsteroidList("433 1036 \"EROS\" \"apollo\"");
    }
    if ((choice & 0x40) != 0) {
        options.flags |= ConvertClosestApproach | ConvertEccentricityAtMost | ConvertPeriodAtLeast;
        options.limits[0] = 0.5;
        options.limits[6] = 0.9;
        options.limits[15] = 1.0;
    }

    const fs::path input = Folder() / "in.txt";
    const fs::path output = Folder() / "out.bin";
    {
        std::ofstream in(input, std::ios::binary | std::ios::trunc);
        in.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    std::error_code ignored;
    fs::remove(output, ignored);

    ConversionSummary summary;
    const int count = ConvertCatalogue(input.string(), output.string(), options, &summary);
    Check(count >= 0 && count == summary.converted && summary.skipped >= 0);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(Folder())) {
        (void)entry;
        ++entries;
    }
    if (count == 0) {
        Check(!fs::exists(output) && entries == 1);
        return 0;
    }
    Check(entries == 2);
    MinorPlanetSet set;
    std::ifstream back(output, std::ios::binary);
    Check(!ReadMinorPlanetFile(set, back));
    Check(set.records.size() == static_cast<std::size_t>(count) && std::isfinite(set.epoch) && set.integrated == 0);
    for (const MinorPlanetRecord& record : set.records) {
        Check(record.states.rows == 1 && record.states.columns == 6);
        for (double value : record.states.data)
            Check(std::isfinite(value));
        Check(std::isfinite(record.H) && std::isfinite(record.G) && std::isfinite(record.diameter));
        Check(IsValidUtf8(record.name) && CharacterCount(record.name) <= MinorPlanetNameCharacters);
    }
    return 0;
}
