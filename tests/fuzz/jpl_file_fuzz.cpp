// Fuzz harness of the JPL ephemeris reader. The bytes are the file. Whatever
// they hold, the reader either refuses the file or opens it; every state it
// then gives for any date and series is finite, and a date outside the
// file's span is refused.
#include "tests/fuzz/fuzz_support.h"
#include "ephemlib/jpl_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

void Probe(ephemlib::JplFile& file, double jd)
{
    for (int series = 0; series <= static_cast<int>(ephemlib::JplSeries::Sun); ++series) {
        double state[6];
        const double whole = std::floor(jd);
        if (file.SeriesState(static_cast<ephemlib::JplSeries>(series), whole, jd - whole, state)) {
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
    if (file.Open(ScratchPath())) {
        Check(file.FirstJd() < file.LastJd());
        const double span = file.LastJd() - file.FirstJd();
        for (const double at : {0.0, 0.3, 0.5, 0.999, 1.0})
            Probe(file, file.FirstJd() + at * span);
        Probe(file, file.FirstJd() - 1.0);
        Probe(file, file.LastJd() + 1.0);
    }
    std::remove(ScratchPath().c_str());
    return 0;
}
