// The "Zone hints" table: rows of zone.tab named by iso3166.tab, offsets of
// a fixed year from the system's zone database.
#include "shell/stations/station_text.h"
#include "shell/stations/time_zone_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char* const Iso3166 =
    "# ISO 3166 alpha-2 country codes\n"
    "AF\tAfghanistan\n"
    "FR\tFrance\n"
    "US\tUnited States\n"
    "IN\tIndia\n";

const char* const ZoneTab =
    "# tz zone descriptions\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "FR\t+4852+00220\tEurope/Paris\n"
    "AF\t+3431+06912\tAsia/Kabul\n"
    "IN\t+2232+08822\tAsia/Kolkata\n"
    "US\t+211825-1575130\tPacific/Honolulu\tHawaii\n"
    "XX\t+0000+00000\tNowhere/Atlantis\n";

} // namespace

TEST(TimeZoneTable, NamedSortedWithTheOffsetsOfTheYear)
{
    const std::vector<TimeZoneRow> rows = BuildTimeZoneTable(ZoneTab, Iso3166, 2024);
    ASSERT_EQ(rows.size(), 5u);  // the unknown zone is left out
    EXPECT_EQ(rows[0].name, "Afghanistan");
    EXPECT_EQ(rows[1].name, "France");
    EXPECT_EQ(rows[2].name, "India");
    EXPECT_EQ(rows[3].name, "United States, Eastern (most areas)");
    EXPECT_EQ(rows[4].name, "United States, Hawaii");
    EXPECT_EQ(ZoneOffsetText(rows[0].standardOffset), "+4:30");
    EXPECT_EQ(ZoneOffsetText(rows[0].daylightOffset), "+4:30");
    EXPECT_EQ(ZoneOffsetText(rows[1].standardOffset), "+1:00");
    EXPECT_EQ(ZoneOffsetText(rows[1].daylightOffset), "+2:00");
    EXPECT_EQ(ZoneOffsetText(rows[3].standardOffset), "-5:00");
    EXPECT_EQ(ZoneOffsetText(rows[3].daylightOffset), "-4:00");
    EXPECT_EQ(ZoneOffsetText(rows[4].daylightOffset), "-10:00");
}

TEST(TimeZoneTable, InsertGivesTheOffsetAndTheBias)
{
    WhereFields f;
    ApplyZoneHint(TimeZoneRow{"Afghanistan", "Asia/Kabul", 270, 270}, f);
    EXPECT_EQ(f.offsetText, "+4:30");
    EXPECT_EQ(f.biasText, "00:00");
    EXPECT_EQ(ParseOffsetMinutes(f.offsetText), 270);

    ApplyZoneHint(TimeZoneRow{"Canada, Newfoundland", "America/St_Johns", -210, -150}, f);
    EXPECT_EQ(f.offsetText, "-3:30");
    EXPECT_EQ(f.biasText, "01:00");
    EXPECT_EQ(ParseOffsetMinutes(f.offsetText), -210);
    EXPECT_EQ(ParseOffsetMinutes(f.biasText), 60);
}

TEST(TimeZoneTable, TheSystemDatabaseHasARowPerCountryZone)
{
    const std::vector<TimeZoneRow> rows = TimeZoneTable(2024);
    EXPECT_GT(rows.size(), 400u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const TimeZoneRow& a, const TimeZoneRow& b) { return a.name < b.name; }));
    const auto paris = std::find_if(rows.begin(), rows.end(), [](const TimeZoneRow& r) { return r.zone == "Europe/Paris"; });
    ASSERT_NE(paris, rows.end());
    EXPECT_EQ(paris->name, "France");
    EXPECT_TRUE(TimeZoneTable(2024, QStringLiteral("/nonexistent")).empty());
}
