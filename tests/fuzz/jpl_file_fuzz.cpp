// Fuzz harness of the JPL ephemeris reader. The bytes are the file. Whatever
// they hold, the reader either refuses the file or opens it; every state it
// then gives for any date and series is finite, and a date outside the
// file's span is refused. Read record by record (the path of files above
// the in-memory limit) it opens or refuses alike and gives the same states.
#include "tests/fuzz/fuzz_support.h"
#include "ephemlib/jpl_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using fuzz::Check;

namespace {

const std::string& ScratchPath()
{
    static const std::string path = fuzz::ScratchPath("jpl");
    return path;
}

void Probe(ephemlib::JplFile& file, ephemlib::JplFile& byRecord, double jd)
{
    for (int series = 0; series <= static_cast<int>(ephemlib::JplSeries::Sun); ++series) {
        double state[6], recordState[6];
        const double whole = std::floor(jd);
        const auto s = static_cast<ephemlib::JplSeries>(series);
        const bool found = file.SeriesState(s, whole, jd - whole, state);
        Check(byRecord.SeriesState(s, whole, jd - whole, recordState) == found);
        for (int k = 0; k < 6; ++k)
            Check(std::memcmp(&state[k], &recordState[k], sizeof(double)) == 0);
        if (found) {
            for (const double v : state)
                Check(std::isfinite(v));
            Check(jd >= file.FirstJd() && jd <= file.LastJd());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ephemlib::JplFile file;
    ephemlib::JplFile byRecord(0);
    const bool opened = file.Open(ScratchPath());
    Check(byRecord.Open(ScratchPath()) == opened);
    if (opened) {
        Check(file.FirstJd() < file.LastJd());
        const double span = file.LastJd() - file.FirstJd();
        for (const double at : {0.0, 0.3, 0.5, 0.999, 1.0})
            Probe(file, byRecord, file.FirstJd() + at * span);
        Probe(file, byRecord, file.FirstJd() - 1.0);
        Probe(file, byRecord, file.LastJd() + 1.0);
    }
    std::remove(ScratchPath().c_str());
    return 0;
}
