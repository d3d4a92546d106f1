#include "minorplanets/file/minor_planet_load.h"

#include "minorplanets/file/minor_planet_file.h"
#include "tests/minorplanets/minor_planet_test_sets.h"

#include "tests/support/notify_capture.h"
#include "tests/support/ordinary_user_file_rights.h"
#include "tests/support/other_users_link.h"
#include "tests/support/sparse_file.h"

#include "platform/replacing_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace minor_planet_tests;
using testing_support::NotifyCapture;

class MinorPlanetLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("kelvane-mp-load-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        MinorPlanetCount = 0;
    }
    void TearDown() override
    {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
        MinorPlanetCount = 0;
        MinorPlanetFilePath.clear();
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    std::string Save(const std::string& name, const MinorPlanetSet& set) const
    {
        const std::string path = PathOf(name);
        std::string reason;
        EXPECT_FALSE(SaveMinorPlanetFile(path, set, &reason)) << reason;
        return path;
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

MinorPlanetSet TwoBodies()
{
    return SetAtEpoch(2459800.5, {Record(1, "Ceres", {CircularState(2.77, 0.1)}, 3.33, 0.12, 939.4),
                                  Record(433, "Eros", {CircularState(1.46, 0.7)}, 10.4, 0.46, 16.8)});
}

TEST_F(MinorPlanetLoadTest, ALoadSetsTheCountAndASecondLoadReplacesTheSetWhole)
{
    const std::string first = Save("first.bin", TwoBodies());
    const std::string second = Save(
        "second.bin", IntegratedSet(2451545.0, 2451545.0, 2451565.0,
                                    {Record(4, "Vesta", {CircularState(2.36, 0), CircularState(2.36, 0.1)})}));
    NotifyCapture notes;
    MinorPlanetSet set;
    ASSERT_FALSE(LoadMinorPlanetFile(set, first));
    EXPECT_EQ(MinorPlanetCount, 2);
    EXPECT_EQ(set.records[1].name, "Eros");

    ASSERT_FALSE(LoadMinorPlanetFile(set, second));
    EXPECT_EQ(MinorPlanetCount, 1);
    ASSERT_EQ(set.records.size(), 1u);
    EXPECT_EQ(set.records[0].name, "Vesta");
    EXPECT_EQ(set.records[0].states.rows, 2);
    EXPECT_EQ(set.epoch, 2451545.0);
    EXPECT_EQ(set.start, 2451545.0);
    EXPECT_EQ(set.end, 2451565.0);
    EXPECT_EQ(set.integrated, 1);
    EXPECT_TRUE(notes.Messages().empty());
}

TEST_F(MinorPlanetLoadTest, AMissingOrBadFileIsToldAndChangesNothing)
{
    const std::string good = Save("good.bin", TwoBodies());
    std::string damaged = Contents(good);
    damaged[0] = 0x19;
    const std::string bad = PathOf("bad.bin");
    std::ofstream(bad, std::ios::binary) << damaged;

    NotifyCapture notes;
    MinorPlanetSet set;
    ASSERT_FALSE(LoadMinorPlanetFile(set, good));
    for (const std::string& path : {PathOf("missing.bin"), bad, folder.string()}) {
        EXPECT_TRUE(LoadMinorPlanetFile(set, path)) << path;
        EXPECT_EQ(MinorPlanetCount, 2) << path;
        EXPECT_EQ(set.records.size(), 2u) << path;
    }
    ASSERT_EQ(notes.Messages().size(), 3u);
    for (const std::string& message : notes.Messages()) {
        EXPECT_EQ(message.rfind("Minor Planets : bad or nonexistent file!\n", 0), 0u) << message;
        EXPECT_GT(message.size(), std::string(BadMinorPlanetFileMessage).size() + 5) << message;
    }
    EXPECT_NE(notes.Messages()[0].find("missing.bin"), std::string::npos);
    EXPECT_NE(notes.Messages()[1].find("not a minor-planet file"), std::string::npos);
}

// A header the records or the dates contradict is told like any bad file,
// naming the dates the program computes with where the epoch lies outside.
TEST_F(MinorPlanetLoadTest, AHeaderTheProgramNeverWritesIsToldAndChangesNothing)
{
    const std::string good = Contents(Save("good.bin", TwoBodies()));
    const std::string integrated = Contents(
        Save("integrated.bin",
             IntegratedSet(2451545.0, 2451545.0, 2451565.0,
                           {Record(4, "Vesta", {CircularState(2.36, 0), CircularState(2.36, 0.1)})})));
    const auto withDouble = [](std::string bytes, std::size_t offset, double value) {
        std::memcpy(bytes.data() + offset, &value, 8);
        return bytes;
    };
    std::string oneCounted = good;
    oneCounted[4] = 1;
    const std::string dates = "only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
    struct Case {
        std::string file;
        std::string bytes;
        std::string told;
    };
    const Case cases[] = {
        {"counted.bin", oneCounted, "its header counts 1 body, but "},
        {"far.bin", withDouble(good, 8, 1e300), "the epoch JD 1e+300: " + dates},
        {"late.bin", withDouble(good, 8, 1e9), "the epoch JD 1000000000: " + dates},
        {"early.bin", withDouble(good, 8, -1e6), "the epoch JD -1000000: " + dates},
        {"offgrid.bin", withDouble(integrated, 8, 2451555.0), "20-day"},
    };
    NotifyCapture notes;
    MinorPlanetSet set;
    ASSERT_FALSE(LoadMinorPlanetFile(set, PathOf("good.bin")));
    for (const Case& c : cases) {
        const std::string path = PathOf(c.file);
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_TRUE(LoadMinorPlanetFile(set, path)) << c.file;
        EXPECT_EQ(MinorPlanetCount, 2) << c.file;
        EXPECT_EQ(set.epoch, 2459800.5) << c.file;
        EXPECT_EQ(set.records.size(), 2u) << c.file;
    }
    ASSERT_EQ(notes.Messages().size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string& message = notes.Messages()[k];
        EXPECT_EQ(
            message.rfind(std::string(BadMinorPlanetFileMessage) + "\n" + PathOf(cases[k].file) + ": ", 0),
            0u)
            << message;
        EXPECT_NE(message.find(cases[k].told), std::string::npos) << message;
        EXPECT_EQ(message.find(".."), std::string::npos) << message;
    }
}

TEST_F(MinorPlanetLoadTest, SavingReplacesTheFileAndLeavesNoTemporaryFile)
{
    const std::string path = Save("set.bin", TwoBodies());
    MinorPlanetSet other = TwoBodies();
    other.records.pop_back();
    Save("set.bin", other);
    MinorPlanetSet set;
    NotifyCapture notes;
    ASSERT_FALSE(LoadMinorPlanetFile(set, path));
    EXPECT_EQ(set.records.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(MinorPlanetLoadTest, AWriteThatFailsHalfwayLeavesTheEarlierFileWhole)
{
    const std::string path = Save("set.bin", TwoBodies());
    const std::string before = Contents(path);

    MinorPlanetSet big;
    big.epoch = 2459800.5;
    for (int k = 0; k < 200; ++k)
        big.records.push_back(Record(k + 1, "Body", {CircularState(2.0 + 0.01 * k, 0.1 * k)}));

    // A file-size limit makes the write fail part way, as a full disk does.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string reason;
    const bool failed = SaveMinorPlanetFile(path, big, &reason);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failed);
    EXPECT_NE(reason.find("set.bin"), std::string::npos) << reason;
    EXPECT_NE(reason.find("File too large"), std::string::npos) << reason;  // EFBIG, taken at the write
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(MinorPlanetLoadTest, FullDiskAtAnyStepNamesTheReasonAndKeepsTheFile)
{
    const std::string path = Save("set.bin", TwoBodies());
    const std::string before = Contents(path);
    for (const WriteStep step :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        FailingWriteStep full(step, ENOSPC);
        ScopedWriteFaults faults(full);
        std::string reason;
        EXPECT_TRUE(SaveMinorPlanetFile(path, TwoBodies(), &reason));
        EXPECT_NE(reason.find(path), std::string::npos) << reason;
        EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
        EXPECT_EQ(Contents(path), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(MinorPlanetLoadTest, AFolderThatCannotBeWrittenIsReported)
{
    const std::string path = Save("set.bin", TwoBodies());
    const std::string before = Contents(path);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    {
        testing_support::OrdinaryUserFileRights ordinaryUser;
        EXPECT_TRUE(SaveMinorPlanetFile(path, TwoBodies(), &reason));
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Contents(path), before);
}

// A set saved into a shared folder (mode 1777) where another user left a
// link of the set's name: the other user's file is not replaced, and the
// refusal says why.
TEST_F(MinorPlanetLoadTest, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (!testing_support::CanActAsAnotherUser())
        GTEST_SKIP() << "a link of another user can only be made as root";
    const std::string victim = Save("victim.bin", TwoBodies());
    const std::string before = Contents(victim);
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::string link = (shared / "Largest.bin").string();
    ASSERT_TRUE(testing_support::MakeOtherUsersLink(victim, link));
    std::string reason;
    const MinorPlanetSet vesta =
        IntegratedSet(2451545.0, 2451545.0, 2451565.0,
                      {Record(4, "Vesta", {CircularState(2.36, 0), CircularState(2.36, 0.1)})});
    EXPECT_TRUE(SaveMinorPlanetFile(link, vesta, &reason));
    EXPECT_EQ(reason, link + " is a link owned by another user; nothing was written.");
    EXPECT_EQ(Contents(victim), before);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
}

TEST_F(MinorPlanetLoadTest, SetNameIsTheFileNameWithoutFolderAndExtension)
{
    MinorPlanetSet set = TwoBodies();
    LoadedMinorPlanetSet = &set;
    MinorPlanetFilePath = "/some/folder/big.bin";
    EXPECT_EQ(MinorPlanetSetName(), "big");
    set.integrated = 1;
    EXPECT_EQ(MinorPlanetSetName(), "big(I)");
    MinorPlanetFilePath = "/a/LargestAsteroids.v2.bin";
    EXPECT_EQ(MinorPlanetSetName(), "LargestAsteroids.v2(I)");
    LoadedMinorPlanetSet = nullptr;
}

TEST_F(MinorPlanetLoadTest, ARelativeNameIsLookedForInTheWorkingFolderThenBesideTheProgram)
{
    const fs::path working = folder / "work";
    const fs::path program = folder / "bin";
    fs::create_directories(working);
    fs::create_directories(program);
    std::ofstream(program / "LargestAsteroids.bin") << "x";

    EXPECT_EQ(LocateMinorPlanetFile("LargestAsteroids.bin", working.string(), program.string()),
              (program / "LargestAsteroids.bin").string());
    std::ofstream(working / "LargestAsteroids.bin") << "x";
    EXPECT_EQ(LocateMinorPlanetFile("LargestAsteroids.bin", working.string(), program.string()),
              (working / "LargestAsteroids.bin").string());
    // Neither holds it: the working folder's path, which then fails to open.
    EXPECT_EQ(LocateMinorPlanetFile("sub/other.bin", working.string(), program.string()),
              (working / "sub/other.bin").string());
    EXPECT_EQ(LocateMinorPlanetFile("/elsewhere/set.bin", working.string(), program.string()), "/elsewhere/set.bin");
}

// The program's own folder is never written: a set meant for a file there
// goes to the working folder, under a free name when that one is taken; a
// file elsewhere, or a working folder that is the program's, as it stands.
TEST_F(MinorPlanetLoadTest, ASetMeantForTheProgramsFolderIsWrittenToTheWorkingFolder)
{
    const fs::path working = folder / "work";
    const fs::path program = folder / "program";
    fs::create_directories(working);
    fs::create_directories(program);
    const std::string shipped = (program / "LargestAsteroids.bin").string();
    std::ofstream(shipped) << "x";

    EXPECT_EQ(MinorPlanetWritePath(shipped, working.string(), program.string()),
              (working / "LargestAsteroids.bin").string());
    // Through another spelling of the program's folder.
    EXPECT_EQ(MinorPlanetWritePath((program / ".." / "program" / "LargestAsteroids.bin").string(),
                                   working.string(), program.string()),
              (working / "LargestAsteroids.bin").string());
    std::ofstream((working / "LargestAsteroids.bin").string()) << "earlier";
    std::ofstream((working / "LargestAsteroids-1.bin").string()) << "earlier";
    EXPECT_EQ(MinorPlanetWritePath(shipped, working.string(), program.string()),
              (working / "LargestAsteroids-2.bin").string());

    const std::string elsewhere = (folder / "set.bin").string();
    EXPECT_EQ(MinorPlanetWritePath(elsewhere, working.string(), program.string()), elsewhere);
    EXPECT_EQ(MinorPlanetWritePath(shipped, program.string(), program.string()), shipped);
    EXPECT_EQ(MinorPlanetWritePath(shipped, working.string(), ""), shipped);

    // A link in the working folder to the program's file: the write would
    // land in the program's folder, so the set goes beside the link under
    // a free name and the program's file keeps its bytes.
    const fs::path installed = program / "Largest.bin";
    ASSERT_FALSE(SaveMinorPlanetFile(installed.string(), TwoBodies()));
    const std::string installedBytes = Contents(installed.string());
    fs::create_symlink(fs::path("..") / "program" / "Largest.bin", working / "Largest.bin");
    const std::string written =
        MinorPlanetWritePath((working / "Largest.bin").string(), working.string(), program.string());
    EXPECT_EQ(written, (working / "Largest-1.bin").string());
    std::string reason;
    MinorPlanetSet integrated = TwoBodies();
    integrated.records[0].name = "Vesta";
    EXPECT_FALSE(SaveMinorPlanetFile(written, integrated, &reason)) << reason;
    EXPECT_EQ(Contents(installed.string()), installedBytes);
    EXPECT_NE(Contents(written), installedBytes);
    // So does a link that leads there through another link, and one whose
    // file the program's folder does not hold yet.
    fs::create_symlink("Largest.bin", working / "Again.bin");
    EXPECT_EQ(MinorPlanetWritePath((working / "Again.bin").string(), working.string(), program.string()),
              (working / "Again-1.bin").string());
    fs::create_symlink(fs::path("..") / "program" / "New.bin", working / "New.bin");
    EXPECT_EQ(MinorPlanetWritePath((working / "New.bin").string(), working.string(), program.string()),
              (working / "New-1.bin").string());
}

// A pipe given as the minor-planet file used to block the load for ever,
// and /dev/zero has no end: both are refused at once by name, the set
// loaded before staying as it was.
TEST_F(MinorPlanetLoadTest, WhatIsNotARegularFileIsRefusedByName)
{
    const std::string loaded = Save("set.bin", TwoBodies());
    const std::string pipe = PathOf("pipe.bin");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        MinorPlanetSet set;
        ASSERT_FALSE(LoadMinorPlanetFile(set, loaded));
        NotifyCapture notes;
        EXPECT_TRUE(LoadMinorPlanetFile(set, path)) << path;
        ASSERT_EQ(notes.Messages().size(), 1u);
        EXPECT_NE(notes.Messages()[0].find(path + " is not a regular file; only a file that ends can be read."),
                  std::string::npos)
            << notes.Messages()[0];
        EXPECT_EQ(set.records.size(), 2u);
        EXPECT_EQ(MinorPlanetCount, 2);
    }
}

// A file whose header counts as many bodies as its size lets through is
// refused by name before anything is allocated for them: one larger than
// any set the tables' bound (2 GB) allows, and one within that size whose
// bodies' states would pass the bound. The set loaded before stays.
TEST_F(MinorPlanetLoadTest, FilesPastTheTablesBoundAreRefusedBeforeAnythingIsAllocated)
{
    const std::string loaded = Save("set.bin", TwoBodies());
    struct Case {
        std::string path;
        std::uint64_t size;
        std::int32_t count;
        std::string refusal;
    };
    const std::uint64_t withinBytes = std::uint64_t {7} << 30;
    const auto withinCount = static_cast<std::int32_t>(withinBytes / 88);
    const std::vector<Case> cases = {
        {PathOf("huge.bin"), testing_support::MoreThanTheMemoryBytes(), INT32_MAX,
         PathOf("huge.bin") + " is too large to be read (more than 8 GB)."},
        {PathOf("within.bin"), withinBytes, withinCount,
         PathOf("within.bin") + ": its " + std::to_string(withinCount)
             + " bodies of 1 row each would hold more than 2 GB of states."},
    };
    for (const Case& c : cases) {
        std::ostringstream header;
        ASSERT_FALSE(WriteMinorPlanetHeader(header, TwoBodies(), c.count));
        ASSERT_TRUE(testing_support::MakeSparseFile(c.path, c.size, header.str()));
        MinorPlanetSet set;
        ASSERT_FALSE(LoadMinorPlanetFile(set, loaded));
        NotifyCapture notes;
        EXPECT_TRUE(LoadMinorPlanetFile(set, c.path)) << c.path;
        ASSERT_EQ(notes.Messages().size(), 1u);
        EXPECT_NE(notes.Messages()[0].find(c.refusal), std::string::npos) << notes.Messages()[0];
        EXPECT_EQ(set.records.size(), 2u);
        EXPECT_EQ(MinorPlanetCount, 2);
        EXPECT_EQ(fs::file_size(c.path), c.size);
    }
}

}  // namespace
