// What the "4-Minor Planets" page shows of a set, and the reset of an
// integrated set to one of its dates.
#include "minorplanets/integration/integration_reset.h"
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/sheets/minor_planet_page_texts.h"
#include "tests/minorplanets/minor_planet_test_sets.h"

#include "core/text/show_units.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace minor_planet_tests;

// The path given, whether the set is integrated, the expected text of the file field, and the
// expected set name, where (I) marks an integrated set.
struct TitleCase {
    const char* path;
    bool integrated;
    const char* fileText;
    const char* setName;
};

TEST(MinorPlanetSetTitle, TheFileNameWithoutFolderAndItsLastExtension)
{
    const TitleCase cases[] = {
        {"/x/big.bin", true, "big.bin (Integrated)", "big(I)"},
        {"/x/big.bin", false, "big.bin (Not integrated)", "big"},
        {"my.set.bin", false, "my.set.bin (Not integrated)", "my.set"},
        {"noext", true, "noext (Integrated)", "noext(I)"},
        {"noext", false, "noext (Not integrated)", "noext"},
    };
    for (const TitleCase& c : cases) {
        const MinorPlanetSetTitleTexts texts = MinorPlanetSetTitle(c.path, c.integrated);
        EXPECT_EQ(texts.fileText, c.fileText) << c.path;
        EXPECT_EQ(texts.setName, c.setName) << c.path;
    }
}

TEST(MinorPlanetDates, OriginAlwaysFromAndToOnlyOnceIntegrated)
{
    // The expected texts show the Julian day followed by the calendar date, under this units
    // setting.
    ScopedShowUnits units(true);
    MinorPlanetSet set = SetAtEpoch(2459800.5, {});
    MinorPlanetDateTexts dates = MinorPlanetDates(set);
    EXPECT_EQ(dates.origin, "2459800.5 2022/08/09");
    EXPECT_EQ(dates.from, "");
    EXPECT_EQ(dates.to, "");
    // Arguments are epoch, start and end. They become origin, from and to, and choices 0, 1 and 2
    // of ChosenMinorPlanetDate.
    set = IntegratedSet(2451545.0, 2451445.0, 2451645.0, {});
    dates = MinorPlanetDates(set);
    EXPECT_EQ(dates.origin, "2451545.0 2000/01/01");
    EXPECT_EQ(dates.from, "2451445.0 1999/09/23");
    EXPECT_EQ(dates.to, "2451645.0 2000/04/10");
    EXPECT_EQ(ChosenMinorPlanetDate(set, 0), 2451545.0);
    EXPECT_EQ(ChosenMinorPlanetDate(set, 1), 2451445.0);
    EXPECT_EQ(ChosenMinorPlanetDate(set, 2), 2451645.0);
}

TEST(IntegrationReset, ResetToTheEndKeepsEachBodysLastRowAndReadsBackAsNotIntegrated)
{
    const std::vector<std::vector<double>> rows = {
        {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
    // The second body's x values are negated, so its rows cannot be mistaken for the first body's.
    std::vector<std::vector<double>> other = rows;
    for (auto& row : other)
        row[0] = -row[0];
    const MinorPlanetSet set = IntegratedSet(2451565.0, 2451545.0, 2451585.0,
                                             {Record(1, "one", rows, 3.3, 0.12, 939.4), Record(7, "seven", other)});
    // Rows lie at 2451545, 2451565 and 2451585. The set is kept at the end, so each body keeps
    // only row 2, and the epoch moves to the end.
    const MinorPlanetSet kept = SetKeptAt(set, set.end);
    EXPECT_EQ(kept.epoch, 2451585.0);
    EXPECT_EQ(kept.integrated, 0);
    EXPECT_EQ(kept.start, 0.0);
    EXPECT_EQ(kept.end, 0.0);

    // The kept set is written and read back, so the flags and remaining rows are checked as the
    // file carries them, with H and diameter unchanged.
    std::stringstream file;
    ASSERT_FALSE(WriteMinorPlanetFile(file, kept));
    MinorPlanetSet read;
    ASSERT_FALSE(ReadMinorPlanetFile(read, file));
    EXPECT_EQ(read.epoch, 2451585.0);
    EXPECT_EQ(read.integrated, 0);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].name, "one");
    EXPECT_EQ(read.records[0].H, 3.3);
    EXPECT_EQ(read.records[0].diameter, 939.4);
    EXPECT_EQ(read.records[0].states.rows, 1);
    EXPECT_EQ(read.records[0].states.data, rows[2]);
    EXPECT_EQ(read.records[1].states.data, other[2]);
}

TEST(IntegrationReset, ResetBetweenRowsKeepsTheNearerRowAtItsOwnDate)
{
    const std::vector<std::vector<double>> rows = {
        {1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}};
    // Rows lie at 2451545, 2451565 and 2451585.
    const MinorPlanetSet set = IntegratedSet(2451545.0, 2451545.0, 2451585.0, {Record(1, "one", rows)});
    // 2451571 is 6 days after row 1 and 14 days before row 2, so row 1 is kept. 2451576 is 11 days
    // after row 1 and 9 days before row 2, so row 2 is kept.
    EXPECT_EQ(SetKeptAt(set, 2451571.0).records[0].states.data, rows[1]);
    EXPECT_EQ(SetKeptAt(set, 2451576.0).records[0].states.data, rows[2]);
    // The state is the row's, so the epoch is the row's date, not the one asked.
    EXPECT_EQ(SetKeptAt(set, 2451571.0).epoch, 2451565.0);
}

}  // namespace
