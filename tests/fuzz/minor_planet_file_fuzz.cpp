// Fuzz harness of the minor-planet file reader. Whatever the bytes, the read
// either refuses them and leaves the set as it was, or gives a set that
// keeps the set's invariants and writes back to bytes that read the same.
#include "minorplanets/file/minor_planet_file.h"

#include "core/text/utf8_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

MinorPlanetSet Previous()
{
    MinorPlanetSet set;
    set.epoch = 2451545.0;
    MinorPlanetRecord record;
    record.number = 10;
    record.name = "Hygiea";
    record.states.rows = 1;
    record.states.columns = 6;
    record.states.data = {3.1, 0.2, 0.1, -0.001, 0.009, 0.0};
    set.records.push_back(record);
    return set;
}

bool SameSet(const MinorPlanetSet& a, const MinorPlanetSet& b)
{
    if (a.records.size() != b.records.size() || a.integrated != b.integrated)
        return false;
    auto same = [](double x, double y) { return x == y || (x != x && y != y); };
    if (!same(a.epoch, b.epoch) || !same(a.start, b.start) || !same(a.end, b.end))
        return false;
    for (std::size_t k = 0; k < a.records.size(); ++k) {
        const MinorPlanetRecord& x = a.records[k];
        const MinorPlanetRecord& y = b.records[k];
        if (x.number != y.number || x.name != y.name || x.states.rows != y.states.rows ||
            x.states.data.size() != y.states.data.size() || !same(x.H, y.H) || !same(x.G, y.G) ||
            !same(x.diameter, y.diameter))
            return false;
        for (std::size_t j = 0; j < x.states.data.size(); ++j)
            if (!same(x.states.data[j], y.states.data[j]))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MinorPlanetSet set = Previous();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadMinorPlanetFile(set, in)) {
        Check(SameSet(set, Previous()));
        return 0;
    }
    Check(!set.records.empty());
    const int rows = set.records.front().states.rows;
    for (const MinorPlanetRecord& record : set.records) {
        Check(record.states.columns == 6 && record.states.rows == rows && rows >= 1);
        Check(record.states.data.size() == static_cast<std::size_t>(rows) * 6);
        Check(IsValidUtf8(record.name) && CharacterCount(record.name) <= MinorPlanetNameCharacters);
    }
    std::ostringstream out;
    Check(!WriteMinorPlanetFile(out, set));
    MinorPlanetSet again;
    std::istringstream back(out.str());
    Check(!ReadMinorPlanetFile(again, back));
    Check(SameSet(again, set));
    return 0;
}
