#include "shell/stations/station_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::string DefaultFile =
    "[default__]\r\n"
    "Paris Observatory\r\n"
    "[Paris Observatory]\r\n"
    "48\xC2\xB0" "50'11\"\r\n"
    "02\xC2\xB0" "20'14\"\r\n"
    "France, Paris (75)\r\n"
    "67\r\n"
    "60\r\n"
    "1\r\n"
    "3,5,1,2,0,60\r\n"
    "10,5,1,3,0,0\r\n"
    "[end]\r\n";

TEST(StationFile, DefaultStationGivesTheTwelveLineFile)
{
    StationMap stations;
    stations[std::string(ParisObservatoryName)] = ParisObservatory();
    EXPECT_EQ(StationFileText("Paris Observatory", stations), DefaultFile);
}

TEST(StationFile, ParisObservatoryCoordinates)
{
    const StationRecord paris = ParisObservatory();
    EXPECT_NEAR(paris.latitudeDegrees, 48.0 + 50.0 / 60 + 11.0 / 3600, 1e-12);
    EXPECT_NEAR(paris.longitudeDegrees, 2.0 + 20.0 / 60 + 14.0 / 3600, 1e-12);
}

TEST(StationFile, ProgramWrittenFileReadsAndWritesBackByteForByte)
{
    const StationFileContents contents = ParseStationFile(DefaultFile);
    ASSERT_TRUE(contents.defaultStationName);
    EXPECT_EQ(StationFileText(*contents.defaultStationName, contents.stations), DefaultFile);
}

TEST(StationFile, HandWrittenFileComesBackNormalised)
{
    const std::string handWritten =
        "; stations kept by hand\n"
        "[default__]\n"
        "Sydney\n"
        "[Sydney ]   \n"
        "33 52 S\n"
        "151 12 30\n"
        "Australia\n"
        "58\n"
        "600\n"
        "1\n"
        "10,1,1,2,0,60\n"
        "4,1,1,3,0,60\n"
        "[Boston]\n"
        "42 21 30\n"
        "71 03 30 W\n"
        "USA\n"
        "10\n"
        "-300\n"
        "0\n"
        "3,2,1,2,0,60\n"
        "11,1,1,2,0,0\n"
        "[end]\n"
        "[Ignored]\n";
    const StationFileContents contents = ParseStationFile(handWritten);
    ASSERT_EQ(contents.stations.size(), 2u);
    EXPECT_EQ(contents.defaultStationName.value_or(""), "Sydney");
    EXPECT_EQ(StationFileText("Sydney", contents.stations),
              "[default__]\r\nSydney\r\n"
              "[Boston]\r\n42 21 30\r\n-71 03 30 \r\nUSA\r\n10\r\n-300\r\n0\r\n"
              "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
              "[Sydney]\r\n-33 52 \r\n151 12 30\r\nAustralia\r\n58\r\n600\r\n1\r\n"
              "10,1,1,2,0,60\r\n4,1,1,3,0,0\r\n"
              "[end]\r\n");
}

TEST(StationFile, LongCommentDoesNotShiftTheRecordsAfterIt)
{
    const std::string longComment(300, 'x');
    const std::string text = "[default__]\r\nB\r\n"
                             "[A]\r\n1\r\n2\r\n" + longComment + "\r\n3\r\n4\r\n0\r\n0\r\n0\r\n"
                             "[B]\r\n5\r\n6\r\nshort\r\n7\r\n8\r\n0\r\n0\r\n0\r\n[end]\r\n";
    const StationFileContents contents = ParseStationFile(text);
    ASSERT_EQ(contents.stations.size(), 2u);
    EXPECT_EQ(contents.stations.at("A").comment, longComment);
    EXPECT_EQ(contents.stations.at("A").altitude, 3);
    EXPECT_EQ(contents.stations.at("B").comment, "short");
    EXPECT_EQ(contents.stations.at("B").gmtOffset, 8);
}

TEST(StationFile, LaterSectionOfTheSameNameWins)
{
    const StationFileContents contents = ParseStationFile(
        "[X]\n1\n1\nfirst\n1\n1\n0\n0\n0\n[X]\n2\n2\nsecond\n2\n2\n0\n0\n0\n");
    ASSERT_EQ(contents.stations.size(), 1u);
    EXPECT_EQ(contents.stations.at("X").comment, "second");
    EXPECT_FALSE(contents.defaultStationName);
}

TEST(StationFile, SectionCutShortKeepsWhatItHad)
{
    const StationFileContents contents = ParseStationFile("[Cut]\n10 30\n20\nshort file");
    ASSERT_EQ(contents.stations.count("Cut"), 1u);
    const StationRecord& cut = contents.stations.at("Cut");
    EXPECT_EQ(cut.comment, "short file");
    EXPECT_EQ(cut.altitude, 0);
    EXPECT_NEAR(cut.latitudeDegrees, 10.5, 1e-12);
}

TEST(StationFile, NamesAreOrderedByBytes)
{
    StationMap stations;
    for (const char* name : {"b", "B", "a", "\xC3\x89vora", "A"})
        stations[name] = StationRecord{};
    std::string order;
    for (const auto& entry : stations)
        order += entry.first + "|";
    EXPECT_EQ(order, "A|B|a|b|\xC3\x89vora|");
}

// Sections whose names would be written back as the file's keywords (or
// would not read back at all) are skipped with their eight lines.
TEST(StationFile, SectionsNamedLikeKeywordsAreSkippedWithTheirLines)
{
    const std::string body = "1\r\n2\r\nc\r\n0\r\n0\r\n0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
    const char* const skipped[] = {"[end ]", "[default__]y", "[ end]", "[]", "[ leading blank]", "[default__ ]"};
    for (const char* section : skipped) {
        const std::string text = "[default__]\r\nB\r\n[A]\r\n" + body + section + "\r\n" + body
            + "[B]\r\n" + body + "[end]\r\n";
        const StationFileContents contents = ParseStationFile(text);
        EXPECT_EQ(contents.skippedSections, std::vector<std::string>{section}) << section;
        ASSERT_EQ(contents.stations.size(), 2u) << section;
        EXPECT_EQ(contents.stations.count("A"), 1u);
        EXPECT_EQ(contents.stations.count("B"), 1u);
        EXPECT_EQ(contents.defaultStationName, "B");
    }
}

// A latitude or longitude without a digit would be read as 0: the section
// is skipped. Both texts empty is the record the program writes for a name
// that named no station; it reads back as latitude and longitude 0.
TEST(StationFile, SectionsWhoseCoordinatesHoldNoDigitAreSkipped)
{
    const std::string rest = "c\r\n0\r\n0\r\n0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
    const std::pair<const char*, const char*> skipped[] = {
        {"nan", "2 20 14"}, {"48 50 11", "nan"}, {"inf", "inf"}, {"", "2 20 14"},
        {"48 50 11", ""},   {"north", "east"},   {"S", "W"},     {"  ", "  "},
    };
    for (const auto& [latitude, longitude] : skipped) {
        const std::string text = std::string("[default__]\r\nA\r\n[A]\r\n1\r\n2\r\n") + rest + "[Bad]\r\n"
            + latitude + "\r\n" + longitude + "\r\n" + rest + "[end]\r\n";
        const StationFileContents contents = ParseStationFile(text);
        EXPECT_EQ(contents.skippedSections, std::vector<std::string> {"[Bad]"})
            << latitude << '|' << longitude;
        EXPECT_EQ(contents.stations.size(), 1u);
        EXPECT_EQ(contents.stations.count("A"), 1u);
    }
    StationMap stations;
    stations["Nowhere"] = StationRecord {};
    const StationFileContents back = ParseStationFile(StationFileText("Nowhere", stations));
    EXPECT_TRUE(back.skippedSections.empty());
    ASSERT_EQ(back.stations.count("Nowhere"), 1u);
    EXPECT_EQ(back.stations.at("Nowhere").latitudeDegrees, 0.0);
    EXPECT_EQ(back.stations.at("Nowhere").cosLatitude, 1.0);
}

// A negative daylight bias (the tz database writes Dublin's winter time so:
// standard time +1:00, a bias of -1:00 from October to March) would make
// the daylight test read the hour the clocks show twice as the one they
// skip: the section is skipped. Without daylight saving the bias is not
// used, and the section is kept.
TEST(StationFile, SectionsWithANegativeDaylightBiasAreSkipped)
{
    const std::string home =
        "[Home]\r\n45 30 N\r\n7 15 E\r\n\r\n0\r\n60\r\n1\r\n3,5,1,2,0,60\r\n10,5,1,3,0,0\r\n";
    const std::string dublin = "[Dublin]\r\n53 20 N\r\n6 15 W\r\nIreland\r\n0\r\n60\r\n1\r\n"
                               "10,5,1,2,0,-60\r\n3,5,1,1,0,0\r\n";
    const StationFileContents contents =
        ParseStationFile("[default__]\r\nHome\r\n" + dublin + home + "[end]\r\n");
    EXPECT_EQ(contents.skippedSections, std::vector<std::string> {"[Dublin]"});
    ASSERT_EQ(contents.stations.size(), 1u);
    EXPECT_EQ(contents.stations.count("Home"), 1u);

    const std::string unused = "[Unused]\r\n53 20 N\r\n6 15 W\r\n\r\n0\r\n0\r\n0\r\n"
                               "10,5,1,2,0,-60\r\n3,5,1,1,0,0\r\n";
    const StationFileContents kept =
        ParseStationFile("[default__]\r\nHome\r\n" + unused + home + "[end]\r\n");
    EXPECT_TRUE(kept.skippedSections.empty());
    ASSERT_EQ(kept.stations.count("Unused"), 1u);
    EXPECT_NE(StationFileText("Home", kept.stations)
                  .find("[Unused]\r\n53 20 N\r\n-6 15 \r\n\r\n0\r\n0\r\n0\r\n"
                        "0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"),
              std::string::npos);
}

TEST(StationFile, NamesThatWouldNotReadBackAreNeverWritten)
{
    StationMap stations;
    for (const char* name : {"end", "default__", "", " x", "a]b", "Kept"})
        stations[name] = StationRecord{};
    const std::string text = StationFileText("Kept", stations);
    const StationFileContents back = ParseStationFile(text);
    ASSERT_EQ(back.stations.size(), 1u);
    EXPECT_EQ(back.stations.count("Kept"), 1u);
    EXPECT_TRUE(back.skippedSections.empty());
    EXPECT_EQ(text.find("[end]"), text.size() - 7);
}

} // namespace
