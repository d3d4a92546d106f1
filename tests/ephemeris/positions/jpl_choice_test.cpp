/*
 * Checks UseJplFile, which accepts a JPL file by the form of its name, then tries to open it, and
 * on success switches off the analytic theories and records the file's path and a short name.
 * Tests pass their own opener, which returns true on failure; without one the real file is read.
 * Any rejection or open failure turns the analytic theories back on and leaves the earlier path
 * and name in place. UseAnalyticTheories switches back without forgetting the path, and
 * WorksheetTitle names either VSOP or the short file name.
 */
#include "ephemeris/positions/jpl_choice.h"

#include "core/engine/analytic_theory.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/worksheet_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class JplChoiceTest : public ::testing::Test {
protected:
    // Sets an earlier file so each test can check that a rejection keeps it.
    void SetUp() override
    {
        UseAnalyticTheory = true;
        JplFilePath = "/earlier/UNIX.200";
        JplFileName = "/UNIX.200";
    }
    // Clears the shared globals so later tests start with no file recorded.
    void TearDown() override
    {
        UseAnalyticTheory = true;
        JplFilePath.clear();
        JplFileName.clear();
    }
};

// Opener stub that reports success, so only the name rule decides.
bool Opens(const std::string&)
{
    return false;
}

// Opener stub that reports failure for any path.
bool Fails(const std::string&)
{
    return true;
}

std::string Fixture(const std::string& relative)
{
    return std::string(KELVANE_JPL_FIXTURES) + "/" + relative;
}

} // namespace

TEST_F(JplChoiceTest, PathTable)
{
    // Per the cases, an accepted name is the path's last nine characters, or the whole path when
    // shorter: "/data/unix.405" gives "/unix.405", "UNIX.200" gives "UNIX.200".
    struct Case {
        const char* path;
        bool accepted;
        const char* name;
    };
    const Case cases[] = {
        {"/data/unix.405", true, "/unix.405"},
        {"/data/405/UNIX.x", false, ""},
        {"/d/UNIX.4060", true, "UNIX.4060"},
        {"de405.bin", false, ""},
        {"UNIX.200", true, "UNIX.200"},
        {"/x/Unix.406", true, "/Unix.406"},
    };
    for (const Case& c : cases) {
        // Restores the earlier file before each case, because an accepted case overwrites it.
        SetUp();
        const std::optional<std::string> message = UseJplFile(c.path, &Opens);
        EXPECT_EQ(!message.has_value(), c.accepted) << c.path;
        EXPECT_EQ(UseAnalyticTheory, !c.accepted) << c.path;
        if (c.accepted) {
            EXPECT_EQ(JplFilePath, c.path);
            EXPECT_EQ(JplFileName, c.name);
        } else {
            // Every rejected name gets the same message, whatever was wrong with it.
            EXPECT_EQ(*message, "file UNIX.200/405/406 not found") << c.path;
            EXPECT_EQ(JplFilePath, "/earlier/UNIX.200");
            EXPECT_EQ(JplFileName, "/UNIX.200");
        }
    }
}

TEST_F(JplChoiceTest, OpenFailureKeepsTheAnalyticTheories)
{
    // Starting with a file in use shows that a failed open also turns the analytic theories back
    // on.
    UseAnalyticTheory = false;  // a file was in use
    EXPECT_EQ(UseJplFile("/data/unix.405", &Fails), std::string("Cannot open /data/unix.405"));
    EXPECT_TRUE(UseAnalyticTheory);
    EXPECT_EQ(JplFilePath, "/earlier/UNIX.200");
    EXPECT_EQ(JplFileName, "/UNIX.200");
}

TEST_F(JplChoiceTest, UseVsopKeepsThePathForNextTime)
{
    // An empty optional means the file was accepted.
    ASSERT_FALSE(UseJplFile("/data/unix.405", &Opens));
    EXPECT_FALSE(UseAnalyticTheory);
    UseAnalyticTheories();
    EXPECT_TRUE(UseAnalyticTheory);
    EXPECT_EQ(JplFilePath, "/data/unix.405");
}

TEST_F(JplChoiceTest, TheDe405FileAndWorksheetTitles)
{
    EXPECT_EQ(WorksheetTitle(UseAnalyticTheory, JplFileName, 3), "VSOP grid 3");
    const std::string path = Fixture("de405/UNIX.405");
    // No opener is given, so the real fixture file has to open.
    ASSERT_FALSE(UseJplFile(path));
    EXPECT_FALSE(UseAnalyticTheory);
    EXPECT_EQ(JplFileName, "/UNIX.405");
    EXPECT_EQ(WorksheetTitle(UseAnalyticTheory, JplFileName, 4), "/UNIX.405 grid 4");
    UseAnalyticTheories();
    EXPECT_EQ(WorksheetTitle(UseAnalyticTheory, JplFileName, 5), "VSOP grid 5");
}

TEST_F(JplChoiceTest, MissingTruncatedAndForeignFilesCannotBeOpened)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane-jpl-choice";
    std::filesystem::create_directories(folder / "de405");
    const std::filesystem::path truncated = folder / "de405" / "UNIX.405";
    {
        std::ifstream in(Fixture("de405/UNIX.405"), std::ios::binary);
        // Only the first 6000 bytes are kept; gcount limits the write to the bytes actually read.
        std::vector<char> head(6000);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream out(truncated, std::ios::binary | std::ios::trunc);
        out.write(head.data(), in.gcount());
    }
    const std::filesystem::path foreign = folder / "UNIX.406";
    {
        std::ofstream out(foreign, std::ios::binary | std::ios::trunc);
        // A file with a valid name but contents that are not a JPL file.
        out << std::string(20000, 'x');
    }
    // The third path does not exist, so it covers the missing file.
    for (const std::string& path : {truncated.string(), foreign.string(), (folder / "UNIX.200").string()}) {
        SetUp();
        EXPECT_EQ(UseJplFile(path), "Cannot open " + path);
        EXPECT_TRUE(UseAnalyticTheory);
        EXPECT_EQ(JplFileName, "/UNIX.200");
    }
    std::filesystem::remove_all(folder);
}
