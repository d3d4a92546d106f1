// Saving over a read-only minor-planet file is refused, whoever runs the
// program (root too), and the file keeps its bytes.
#include "minorplanets/file/minor_planet_load.h"
#include "tests/minorplanets/minor_planet_test_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace minor_planet_tests;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReadOnlySaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("kelvane_save_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        target = folder / "set.bin";
        std::ofstream(target, std::ios::binary) << "old bytes";
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(target, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    fs::path target;
    MinorPlanetSet set = SetAtEpoch(2451545.0, {Record(1, "one", {CircularState(2.5, 0.0)})});
};

TEST_F(ReadOnlySaveTest, AReadOnlyTargetIsRefusedAndKeepsItsBytes)
{
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    std::string reason;
    EXPECT_TRUE(SaveMinorPlanetFile(target.string(), set, &reason));
    EXPECT_NE(reason.find("read-only"), std::string::npos) << reason;
    EXPECT_EQ(Bytes(target), "old bytes");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ReadOnlySaveTest, AWritableTargetIsReplaced)
{
    EXPECT_FALSE(SaveMinorPlanetFile(target.string(), set));
    EXPECT_NE(Bytes(target), "old bytes");
}

}  // namespace
