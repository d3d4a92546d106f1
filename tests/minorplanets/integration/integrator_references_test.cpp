// The integrator with the analytic perturbers against published orbits:
// JPL's own Ceres carried over 22.6 years, and elements of other bodies at
// other epochs carried to the epoch of the JPL Small-Body Database
// elements of kstars-data. Neither the other asteroids nor relativity act
// in the force model, so what remains measures the model, not the
// integrator (the Sun-alone and step-halving tests measure that).
#include "minorplanets/integration/integrate_states.h"

#include "tests/minorplanets/ceres_horizons_fixture.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "minorplanets/conversion/catalogue_records.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/integration/orbit_perturbers.h"

#include "core/text/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

using minor_planet_tests::Record;
using minor_planet_tests::SetAtEpoch;

// The epoch of kstars-data's elements (MJD 59800).
constexpr double DatabaseEpoch = 2459800.5;
constexpr double Degree = 0.017453292519943295;

// The Elements line of a body in the catalogue the build makes from
// kstars-data's asteroids.dat: its state at DatabaseEpoch (J2000 equator).
std::optional<std::array<double, 6>> DatabaseState(int number)
{
    std::ifstream in(std::string(KELVANE_CATALOGUE_DIR) + "/kstars_elements.csv");
    std::string line;
    std::getline(in, line);  // "JD 2459800.5"
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        SplitAtChar(line, fields, ',');
        if (fields.size() < 8 || FieldCatalogueNumber(fields[0]) != number)
            continue;
        double elements[6];
        for (int k = 0; k < 6; ++k)
            elements[k] = *FieldNumber(fields[static_cast<std::size_t>(2 + k)]) * (k >= 2 ? Degree : 1.0);
        std::array<double, 6> state{};
        if (StateFromElements(number, elements, state.data()))
            return std::nullopt;
        return state;
    }
    return std::nullopt;
}

// Heliocentric distance (AU) between the integrated body at DatabaseEpoch
// and the database's state there.
double MissAtDatabaseEpoch(const MinorPlanetSet& set, const std::array<double, 6>& database)
{
    double at[8];
    EXPECT_FALSE(MinorPlanetState(0, true, DatabaseEpoch, at, set));
    return std::hypot(at[0] - database[0], at[1] - database[1], at[2] - database[2]);
}

// Integrates the one-body set forward by whole blocks, 2-day step.
void Integrate(MinorPlanetSet& set, int blocks)
{
    AnalyticOrbitPerturbers theories;
    const IntegrationOutcome outcome = IntegrateStates(set, IntegrateForward, blocks, 2.0, theories);
    ASSERT_FALSE(outcome.failed) << outcome.message;
}

// Horizons' Ceres at JD 2451544.5 and the database's Ceres at JD 2459800.5
// are the same orbit solution (JPL#48). 83 blocks reach JD 2459844.5; the
// set's answer at 2459800.5 comes from its row at 2459804.5. A run missed
// by 4.4e-6 AU (660 km, 0.33" seen from the Sun) after 22.6 years, where
// the two-body orbit from the same state misses by 0.035 AU; the bound
// is about twice the miss.
TEST(IntegratorReferences, CeresFromHorizonsReachesTheDatabaseOrbit)
{
    std::vector<double> state(ceres_horizons::State, ceres_horizons::State + 6);
    MinorPlanetEclipticToEquator(state.data());
    MinorPlanetSet set = SetAtEpoch(ceres_horizons::EpochJD, {Record(1, "Ceres", {state})});
    Integrate(set, 83);
    EXPECT_EQ(set.end, ceres_horizons::EpochJD + 8300.0);
    const std::optional<std::array<double, 6>> database = DatabaseState(1);
    ASSERT_TRUE(database);
    EXPECT_LT(MissAtDatabaseEpoch(set, *database), 1e-5);
}

// Sections of stellarium-data's ssystem_minor.ini by minor-planet number:
// each key with its text.
std::map<int, std::map<std::string, std::string>> StellariumMinorPlanets()
{
    std::map<int, std::map<std::string, std::string>> bodies;
    std::ifstream in(KELVANE_STELLARIUM_MINOR_INI);
    std::map<std::string, std::string> section;
    auto keep = [&] {
        if (auto number = section.find("minor_planet_number"); number != section.end())
            if (const std::optional<int> n = FieldCatalogueNumber(number->second))
                bodies[*n] = section;
        section.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = TrimBlanks(line);
        if (text.starts_with('[')) {
            keep();
        } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos && !text.starts_with('#')) {
            section[std::string(TrimBlanks(text.substr(0, equals)))] = std::string(TrimBlanks(text.substr(equals + 1)));
        }
    }
    keep();
    return bodies;
}

struct StellariumCase {
    int number;
    const char* name;
    double bound;  // AU
};

void PrintTo(const StellariumCase& body, std::ostream* out)
{
    *out << body.number << " " << body.name;
}

// Bodies of stellarium-data 0.22.2-1 (MPC elements at JD 2456800.5 to
// 2458000.5, each a whole number of blocks before DatabaseEpoch) that
// kstars-data also holds. Their two-body orbits miss the database by 0.005
// to 0.023 AU. Integrated, a run missed by 5.0e-7 (Juno, 24 blocks),
// 1.8e-6 (Eros, 20), 6.6e-7 (Lutetia, 18) and 7.5e-6 AU (Gaspra, 30, whose
// elements have seven digits: a alone is rounded to 5e-7 AU, 1e-5 AU along
// the orbit after 30 blocks); each bound is a few times its miss.
class StellariumElements : public testing::TestWithParam<StellariumCase> {};

TEST_P(StellariumElements, IntegratedToTheDatabaseEpochAgreeWithIt)
{
    static const std::map<int, std::map<std::string, std::string>> stellarium = StellariumMinorPlanets();
    const StellariumCase& body = GetParam();
    const auto found = stellarium.find(body.number);
    ASSERT_NE(found, stellarium.end()) << body.name;
    const auto& keys = found->second;
    const char* names[6] = {"orbit_SemiMajorAxis", "orbit_Eccentricity", "orbit_Inclination",
                            "orbit_AscendingNode", "orbit_ArgOfPericenter", "orbit_MeanAnomaly"};
    double elements[6];
    for (int k = 0; k < 6; ++k) {
        const auto value = keys.find(names[k]);
        ASSERT_NE(value, keys.end()) << body.name << " " << names[k];
        elements[k] = *FieldNumber(value->second) * (k >= 2 ? Degree : 1.0);
    }
    const double epoch = *FieldNumber(keys.at("orbit_Epoch"));
    const double blocks = (DatabaseEpoch - epoch) / 100.0;
    ASSERT_EQ(blocks, std::floor(blocks)) << body.name;

    std::vector<double> state(6);
    ASSERT_FALSE(StateFromElements(body.number, elements, state.data()));
    MinorPlanetSet set = SetAtEpoch(epoch, {Record(body.number, body.name, {state})});
    Integrate(set, static_cast<int>(blocks));
    ASSERT_EQ(set.end, DatabaseEpoch);
    const std::optional<std::array<double, 6>> database = DatabaseState(body.number);
    ASSERT_TRUE(database);
    EXPECT_LT(MissAtDatabaseEpoch(set, *database), body.bound) << body.name;
}

INSTANTIATE_TEST_SUITE_P(IntegratorReferences, StellariumElements,
                         testing::Values(StellariumCase{3, "Juno", 2e-6}, StellariumCase{433, "Eros", 5e-6},
                                         StellariumCase{21, "Lutetia", 2e-6}, StellariumCase{951, "Gaspra", 2e-5}),
                         [](const testing::TestParamInfo<StellariumCase>& info) { return std::string(info.param.name); });

}  // namespace
