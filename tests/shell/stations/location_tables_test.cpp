// The built-in city and observatory tables, converted from GeoNames and
// IRAF's observatory database, and picks of real places from them.
#include "shell/stations/location_tables.h"
#include "shell/stations/place_pick.h"
#include "shell/stations/station_text.h"
#include "shell/stations/system_zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pick of the first place whose line starts with `start`, under the
// latest entries of the levels above it.
PlacePick FindPlace(std::span<const LocationEntry> table, const std::string& start,
                    const std::string& parentStart = {})
{
    std::vector<std::string> latest(4);
    for (const LocationEntry& e : table) {
        const std::string text = e.text;
        if (e.level >= 1 && e.level <= 3)
            latest[static_cast<size_t>(e.level)] = text;
        if (e.level > 1 && text.rfind(start, 0) == 0
            && latest[static_cast<size_t>(e.level - 1)].rfind(parentStart, 0) == 0) {
            return PlacePick{text, latest[static_cast<size_t>(e.level - 1)],
                             e.level > 2 ? latest[static_cast<size_t>(e.level - 2)] : "", e.zone};
        }
    }
    ADD_FAILURE() << "no place " << start;
    return {};
}

class RealTables : public ::testing::Test {
protected:
    FixedZoneRulesSource fixedYear{ZoneRules{}, 2024};
    ScopedZoneRulesSource scoped{fixedYear};
};

} // namespace

TEST_F(RealTables, CitiesHaveSevenTopEntriesAndAboutTenThousandLines)
{
    const auto cities = CityTable();
    std::vector<std::string> top;
    for (const LocationEntry& e : cities) {
        if (e.level == 1)
            top.emplace_back(e.text);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"Africa", "America", "USA", "Asia", "Europe", "France", "Oceania"}));
    EXPECT_GT(cities.size(), 9000u);
    EXPECT_LT(cities.size(), 10500u);
}

TEST_F(RealTables, ParisUnderFrance)
{
    const PlacePick pick = FindPlace(CityTable(), "Paris ", "Île-de-France");
    EXPECT_EQ(pick.grandparent, "France");
    EXPECT_EQ(pick.zone, "Europe/Paris");
    WhereFields f;
    ApplyCityPick(pick, f);
    EXPECT_EQ(f.stationName, "Paris");
    EXPECT_EQ(f.latitudeText, "48°51'N");
    EXPECT_EQ(f.longitudeText, "  2°21'E");
    EXPECT_EQ(f.comment, "France, Île-de-France");
    // The European Union's rule.
    EXPECT_EQ(f.offsetText, "01:00");
    EXPECT_EQ(f.daylightSaving, 1);
    EXPECT_EQ(f.startMonth, 3);
    EXPECT_EQ(f.startWeek, 5);
    EXPECT_EQ(f.startWeekday, 1);
    EXPECT_EQ(f.startHourText, "02:00");
    EXPECT_EQ(f.endMonth, 10);
    EXPECT_EQ(f.endHourText, "03:00");
    EXPECT_EQ(f.biasText, "01:00");
}

TEST_F(RealTables, PontaDelgadaAndNewYork)
{
    WhereFields azores;
    const PlacePick ponta = FindPlace(CityTable(), "Ponta Delgada ", "Portugal");
    EXPECT_EQ(ponta.zone, "Atlantic/Azores");
    ApplyCityPick(ponta, azores);
    EXPECT_EQ(azores.offsetText, "-01:00");
    EXPECT_EQ(azores.daylightSaving, 1);
    EXPECT_EQ(azores.startHourText, "00:00");
    EXPECT_EQ(azores.endHourText, "01:00");
    EXPECT_EQ(azores.comment, "Europe, Portugal");

    WhereFields newYork;
    const PlacePick city = FindPlace(CityTable(), "New York City ", "New York");
    ApplyCityPick(city, newYork);
    EXPECT_EQ(newYork.latitudeText, "40°43'N");
    EXPECT_EQ(newYork.longitudeText, " 74°00'W");
    EXPECT_EQ(newYork.offsetText, "-05:00");
    EXPECT_EQ(newYork.daylightSaving, 1);
    EXPECT_EQ(newYork.startMonth, 3);
    EXPECT_EQ(newYork.startWeek, 2);
    EXPECT_EQ(newYork.endMonth, 11);
    EXPECT_EQ(newYork.endWeek, 1);
    EXPECT_EQ(newYork.comment, "USA, New York");
    StationRecord station;
    PageToStation(newYork, station);
    EXPECT_NEAR(station.longitudeDegrees, -74.0, 1e-9);
    EXPECT_EQ(station.gmtOffset, -300);
}

TEST_F(RealTables, HauteProvenceObservatory)
{
    const PlacePick pick = FindPlace(ObservatoryTable(), "Observatoire de Haute-Provence");
    EXPECT_EQ(pick.parent, "France");
    EXPECT_NE(pick.line.find("+  5 42.6"), std::string::npos);
    EXPECT_NE(pick.line.find("+43 56.4"), std::string::npos);
    WhereFields f;
    ApplyObservatoryPick(pick, f);
    StationRecord station;
    PageToStation(f, station);
    EXPECT_NEAR(station.longitudeDegrees, 5.71, 1e-9);
    EXPECT_NEAR(station.latitudeDegrees, 43.94, 1e-9);
    EXPECT_EQ(station.altitude, 650);
    EXPECT_EQ(station.gmtOffset, 60);
    EXPECT_EQ(station.daylightSaving, 1);
}
