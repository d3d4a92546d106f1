// The bits of everything the series kernels feed, recorded: the VSOP87
// states and positions of the eight planets, the ELP/MPP02 Moon and the
// IAU 2000A nutation at 400 dates from 1800 to 2200. A new shape of the
// kernels must give these to the last bit; a change of the figures on
// purpose records the new digest.
#include "ephemlib/analytic/elp_mpp02.h"
#include "ephemlib/analytic/vsop87.h"
#include "ephemlib/ephemlib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ephemlib::analytic;

// FNV-1a over the bit patterns of the values.
class BitsDigest {
public:
    void Add(const double* values, int count)
    {
        for (int k = 0; k < count; ++k) {
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(values[k]);
            for (int byte = 0; byte < 8; ++byte) {
                hash_ ^= (bits >> (8 * byte)) & 0xffu;
                hash_ *= 0x100000001b3u;
            }
        }
    }
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// 400 dates from 1800 to 2200, an odd fraction of a day apart.
std::vector<double> DaysFromJ2000()
{
    std::vector<double> days;
    for (int k = 0; k < 400; ++k)
        days.push_back(-73048.5 + k * 365.2425 + 0.137 * k);
    return days;
}

struct DigestCase {
    const char* name;
    const char* recorded;
    void (*add)(BitsDigest& digest, double days);
};

void AddPlanetStates(BitsDigest& digest, double days)
{
    for (int planet = 1; planet <= kVsopPlanetCount; ++planet) {
        double state[6];
        Vsop87State(planet, days, state);
        digest.Add(state, 6);
    }
}

void AddPlanetPositions(BitsDigest& digest, double days)
{
    for (int planet = 1; planet <= kVsopPlanetCount; ++planet) {
        double position[3];
        Vsop87PlanetPosition(planet, days, position);
        digest.Add(position, 3);
    }
}

void AddMoon(BitsDigest& digest, double days)
{
    double state[6], position[3];
    ElpMoonState(days, state);
    ElpMoonPosition(days, position);
    digest.Add(state, 6);
    digest.Add(position, 3);
}

void AddNutation(BitsDigest& digest, double days)
{
    const double jd = 2451545.0 + days;
    std::vector<double> d = {std::floor(jd), jd - std::floor(jd)};
    double angles[2];
    IERSnutation(d, angles);
    digest.Add(angles, 2);
}

void PrintTo(const DigestCase& c, std::ostream* out) { *out << c.name; }

class SeriesKernelBits : public ::testing::TestWithParam<DigestCase> {};

TEST_P(SeriesKernelBits, AreTheRecordedOnes)
{
    BitsDigest digest;
    for (double days : DaysFromJ2000())
        GetParam().add(digest, days);
    EXPECT_EQ(digest.Hex(), GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesKernelBits,
                         ::testing::Values(DigestCase{"PlanetStates", "33c80e9e2515a566", &AddPlanetStates},
                                           DigestCase{"PlanetPositions", "5b945cfb3b2beb65", &AddPlanetPositions},
                                           DigestCase{"Moon", "8c164368790f1209", &AddMoon},
                                           DigestCase{"Nutation", "d0cda8a40cb7877d", &AddNutation}),
                         [](const ::testing::TestParamInfo<DigestCase>& info) { return info.param.name; });

} // namespace
