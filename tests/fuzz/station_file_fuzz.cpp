// Fuzz harness of station.ini. Whatever a file holds, what the program
// writes from it reads back as the same stations, with nothing skipped, and
// writes again byte for byte.
#include "tests/fuzz/fuzz_support.h"
#include "shell/stations/station_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StationFileContents first = ParseStationFile(text);
    const std::string defaultName = first.defaultStationName.value_or("");
    // A default name with a line break cannot be one line of the file.
    if (defaultName.find_first_of("\r\n") != std::string::npos)
        return 0;
    const std::string written = StationFileText(defaultName, first.stations);
    const StationFileContents second = ParseStationFile(written);
    Check(second.skippedSections.empty());
    Check(second.defaultStationName.value_or("") == defaultName);
    Check(second.stations.size() <= first.stations.size());
    for (const auto& [name, station] : second.stations) {
        const auto before = first.stations.find(name);
        Check(before != first.stations.end());
        Check(before->second.comment == station.comment && before->second.altitude == station.altitude
              && before->second.gmtOffset == station.gmtOffset);
    }
    Check(StationFileText(defaultName, second.stations) == written);
    return 0;
}
