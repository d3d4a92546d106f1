// Fuzz harness of the ephemeris library's JPL functions as the import dialog
// and the tables after it use them. The bytes are the file. JPLopen refuses
// it or opens it. Refused, nothing is open: JPLspan, JPLeph and blockJPL
// fail with zeroed outputs. Opened, JPLspan gives a finite span in order;
// at any date JPLeph and blockJPL give finite values or fail with zeroed
// outputs, and they fail outside the span and for bodies that are none.
#include "tests/fuzz/fuzz_support.h"
#include "ephemlib/ephemlib.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using fuzz::Check;

namespace {

const std::string& ScratchPath()
{
    static const std::string path = fuzz::ScratchPath("UNIX.405");
    return path;
}

bool AllZero(const double* values, int count)
{
    for (int k = 0; k < count; ++k)
        if (values[k] != 0.0)
            return false;
    return true;
}

bool AllFinite(const double* values, int count)
{
    for (int k = 0; k < count; ++k)
        if (!std::isfinite(values[k]))
            return false;
    return true;
}

// Every answer at jd; true when any of them succeeded.
bool Probe(double jd)
{
    const double whole = std::floor(jd);
    std::vector<double> date {whole, jd - whole};
    bool any = false;
    // Target and centre pairs: the Moon about the Earth both ways, planets,
    // the Sun, the barycentres, and numbers that name no body.
    static constexpr int kPairs[][2] = {{10, 3}, {3, 10},  {3, 11}, {1, 11}, {5, 12},
                                        {9, 13}, {11, 12}, {0, 3},  {3, 14}};
    for (const auto& pair : kPairs) {
        double st[6];
        const bool failed = JPLeph(date, pair[0], pair[1], st);
        Check(failed ? AllZero(st, 6) : AllFinite(st, 6));
        if (pair[0] == 0 || pair[1] == 14)
            Check(failed);
        any = any || !failed;
    }
    double block[JplPerturberCount][3];
    const bool failed = blockJPL(date, block);
    Check(failed ? AllZero(&block[0][0], 3 * JplPerturberCount)
                 : AllFinite(&block[0][0], 3 * JplPerturberCount));
    return any || !failed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const bool refused = JPLopen(ScratchPath());
    double first = -1.0, last = -1.0;
    const bool noSpan = JPLspan(first, last);
    Check(noSpan == refused);
    if (refused) {
        Check(first == 0.0 && last == 0.0);
        Check(!Probe(2451545.0));
    } else {
        Check(std::isfinite(first) && std::isfinite(last) && first < last);
        for (const double at : {0.0, 0.25, 0.5, 0.999, 1.0})
            (void)Probe(first + at * (last - first));
        Check(!Probe(first - 1.0));
        Check(!Probe(last + 1.0));
    }
    std::remove(ScratchPath().c_str());
    return 0;
}
