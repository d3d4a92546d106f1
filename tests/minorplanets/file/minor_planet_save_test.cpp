// Saving over a read-only minor-planet file is refused, whoever runs the
// program (root too), and the file keeps its bytes; so is saving a set that
// the program's own reader would refuse.
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_load.h"
#include "tests/minorplanets/minor_planet_test_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace minor_planet_tests;

// Reads the whole file as raw bytes, so the comparisons see exactly what is on disk; a file that
// cannot be opened gives an empty string.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReadOnlySaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps this folder apart from that of another test process running at the
        // same time, and create_directories leaves an existing folder in place.
        folder = fs::temp_directory_path() / ("kelvane_save_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        target = folder / "set.bin";
        // The temporary stream writes the marker and closes at the end of the statement, so every
        // test starts from a nine-byte file that the save must either keep or replace.
        std::ofstream(target, std::ios::binary) << "old bytes";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Gives the owner write access back so the read-only target cannot stop the removal; the
        // error_code overloads keep a missing file or folder from throwing in teardown.
        fs::permissions(target, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    fs::path target;
    // A one-record set with one state row that the reader accepts, so in the first two tests only
    // the target's permissions decide the outcome.
    MinorPlanetSet set = SetAtEpoch(2451545.0, {Record(1, "one", {CircularState(2.5, 0.0)})});
};

TEST_F(ReadOnlySaveTest, AReadOnlyTargetIsRefusedAndKeepsItsBytes)
{
    // Only read bits are left. Root can still open such a file for writing, so the refusal has to
    // come from the permission bits and not from a failed open.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    std::string reason;
    // SaveMinorPlanetFile returns true when it refuses, and it fills the reason.
    EXPECT_TRUE(SaveMinorPlanetFile(target.string(), set, &reason));
    EXPECT_NE(reason.find("read-only"), std::string::npos) << reason;
    EXPECT_EQ(Bytes(target), "old bytes");
    // A single entry means the save left no temporary or side file behind in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ReadOnlySaveTest, AWritableTargetIsReplaced)
{
    // False means the save went through; the reason pointer may be left out.
    EXPECT_FALSE(SaveMinorPlanetFile(target.string(), set));
    EXPECT_NE(Bytes(target), "old bytes");
}

// Sets the reader refuses: each is refused before the replacing write, with
// a reason, and the earlier file keeps its bytes. The first is what two
// integrations run at once made of a set of 151 rows: 301 rows per body.
TEST_F(ReadOnlySaveTest, ASetTheReaderWouldRefuseIsNotWritten)
{
    const std::vector<double> ceres = CircularState(2.77, 0.3);
    // The span is 150 rows of 20 days, 3000 days, which holds 151 rows; 301 rows per record is
    // almost twice that.
    const std::vector<std::vector<double>> rows301(301, ceres);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        MinorPlanetSet set;
    } table[] = {
        {"rows beyond the span", IntegratedSet(2451545.0, 2451545.0, 2451545.0 + 150 * 20.0,
                                               {Record(1, "Ceres", rows301), Record(2, "Pallas", rows301)})},
        {"rows that differ", SetAtEpoch(2451545.0, {Record(1, "Ceres", {ceres}), Record(2, "Pallas", {ceres, ceres})})},
        {"no record", SetAtEpoch(2451545.0, {})},
        {"neither number nor name", SetAtEpoch(2451545.0, {Record(0, "", {ceres})})},
        {"a span of no whole steps", IntegratedSet(2451545.0, 2451545.0, 2451555.0, {Record(1, "Ceres", {ceres, ceres})})},
        {"an epoch that is no number", SetAtEpoch(nan, {Record(1, "Ceres", {ceres})})},
        {"an infinite state", SetAtEpoch(2451545.0, {Record(1, "Ceres", {{inf, 0.0, 0.0, 0.0, 0.01, 0.0}})})},
        {"a state at the Sun's centre", SetAtEpoch(2451545.0, {Record(1, "Ceres", {{0.0, 0.0, 0.0, 0.0, 0.01, 0.0}})})},
    };
    for (const auto& c : table) {
        std::stringstream bytes;
        // WriteMinorPlanetFile returns false when it has written, and it writes every set in the
        // table, so the stream holds the bytes a save would have produced.
        ASSERT_FALSE(WriteMinorPlanetFile(bytes, c.set)) << c.what;
        MinorPlanetSet readBack;
        // ReadMinorPlanetFile returns true when it refuses, so this proves each case is one the
        // reader turns away, and the save's refusal below is checked against the reader's own
        // rules.
        ASSERT_TRUE(ReadMinorPlanetFile(readBack, bytes)) << c.what << ": the reader takes it";

        std::string reason;
        EXPECT_TRUE(SaveMinorPlanetFile(target.string(), c.set, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_EQ(Bytes(target), "old bytes") << c.what;
        // Still one entry, as in the read-only test: a refused save leaves nothing new beside the
        // target.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.what;
    }
}

}  // namespace
