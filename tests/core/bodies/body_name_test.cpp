#include "core/bodies/body_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bodies/body_id.h"
#include "core/bodies/minor_planet_names.h"

namespace {

class FakeMinorPlanets : public MinorPlanetNameProvider {
public:
    explicit FakeMinorPlanets(std::vector<std::pair<int, std::string>> entries) : entries_(std::move(entries)) {}
    int Count() const override { return static_cast<int>(entries_.size()); }
    int Number(int index) const override { return entries_.at(index).first; }
    std::string Name(int index) const override { return entries_.at(index).second; }

private:
    std::vector<std::pair<int, std::string>> entries_;
};

class BodyNameTest : public ::testing::Test {};

TEST_F(BodyNameTest, FixedNames) {
    const std::pair<int, const char*> table[] = {
        {0, "Sun"},          {1, "Barycenter"},   {100, "Mercury"},     {200, "Venus"},
        {300, "Earth"},      {301, "Moon"},       {302, "EMB"},         {400, "Mars"},
        {401, "Phobos"},     {402, "Deimos"},     {500, "Jupiter"},     {501, "Io"},
        {502, "Europa"},     {503, "Ganymede"},   {504, "Callisto"},    {505, "VI-Himalia"},
        {506, "VII-Elara"},  {507, "VIII-Pasiphae"}, {508, "IX-Sinope"}, {600, "Saturn"},
        {601, "Mimas"},      {602, "Enceladus"},  {603, "Tethys"},      {604, "Dione"},
        {605, "Rhea"},       {606, "Titan"},      {607, "Hyperion"},    {608, "Iapetus"},
        {700, "Uranus"},     {701, "Miranda"},    {702, "Ariel"},       {703, "Umbriel"},
        {704, "Titania"},    {705, "Oberon"},     {800, "Neptune"},     {900, "Pluto"},
        {1000, "Ceres"},     {1100, "Pallas"},    {1200, "Juno"},       {1300, "Vesta"},
    };
    for (const auto& [id, name] : table) {
        EXPECT_EQ(BodyName(id), name) << id;
    }
}

TEST_F(BodyNameTest, UnknownIdsAreEmpty) {
    for (int id : {2, 303, 403, 509, 609, 706, 801, 901, 1001, 1400, 2000, -1, -100, -199}) {
        EXPECT_EQ(BodyName(id), "") << id;
    }
}

TEST_F(BodyNameTest, MinorPlanetsOfTheLoadedSet) {
    FakeMinorPlanets set({{1, "Ceres"}, {433, "Eros"}, {0, "1999 AB"}, {123456, "Long"}});
    const ScopedMinorPlanetNameProvider scoped(set);
    EXPECT_EQ(BodyName(99), "    1 Ceres");
    EXPECT_EQ(BodyName(199), "  433 Eros");
    EXPECT_EQ(BodyName(299), " ---- 1999 AB");
    EXPECT_EQ(BodyName(399), "123456 Long");
    EXPECT_EQ(BodyName(499), "");  // beyond the set
}

TEST_F(BodyNameTest, MinorPlanetsWithoutASetAreEmpty) {
    EXPECT_EQ(LoadedMinorPlanetCount(), 0);
    EXPECT_EQ(BodyName(99), "");
    FakeMinorPlanets empty({});
    const ScopedMinorPlanetNameProvider scoped(empty);
    EXPECT_EQ(BodyName(99), "");
}

TEST(BodyIdTest, Rules) {
    EXPECT_EQ(PlanetOfBody(505), JupiterId);
    EXPECT_EQ(SatelliteNumber(505), 5);
    EXPECT_TRUE(IsSatellite(401));
    EXPECT_TRUE(IsSatellite(798));
    EXPECT_FALSE(IsSatellite(301));
    EXPECT_FALSE(IsSatellite(500));
    EXPECT_FALSE(IsSatellite(599));
    EXPECT_TRUE(IsLoadedMinorPlanet(99));
    EXPECT_TRUE(IsLoadedMinorPlanet(1299));
    EXPECT_FALSE(IsLoadedMinorPlanet(-1));
    EXPECT_EQ(LoadedMinorPlanetIndex(1299), 12);
    EXPECT_EQ(LoadedMinorPlanetId(12), 1299);
}

TEST(BodyIdTest, ValidityWindowsIncludeBothEnds) {
    EXPECT_TRUE(IsWithinValidityWindow(PlutoId, 2341972.5));
    EXPECT_TRUE(IsWithinValidityWindow(PlutoId, 2488092.5));
    EXPECT_FALSE(IsWithinValidityWindow(PlutoId, 2341972.4));
    EXPECT_FALSE(IsWithinValidityWindow(PlutoId, 2488092.6));
    for (int id : {CeresId, PallasId, JunoId, VestaId}) {
        EXPECT_TRUE(IsWithinValidityWindow(id, 2444200.5));
        EXPECT_TRUE(IsWithinValidityWindow(id, 2473500.5));
        EXPECT_FALSE(IsWithinValidityWindow(id, 2444200.0));
        EXPECT_FALSE(IsWithinValidityWindow(id, 2473501.0));
    }
    EXPECT_TRUE(IsWithinValidityWindow(MarsId, 0.0));
    EXPECT_TRUE(IsWithinValidityWindow(1099, 1e9));  // a loaded minor planet
}

}  // namespace
