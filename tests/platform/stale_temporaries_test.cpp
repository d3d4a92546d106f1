#include "platform/replacing_write.h"
#include "platform/scratch_folder.h"

#include "tests/support/other_users_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (and been reaped).
pid_t EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only the temporary files of writes whose process has ended go, and only
// this user's regular files of the program's form
// "<target>.kelvane-tmp-<pid>-<n>-<n>". A live process's (another instance
// writing), another user's, a link or a folder of that form, and every
// other name stay: a user's file that merely looks like a temporary
// ("report.tmp-2024-06-01", a temporary of the earlier form
// "<target>.tmp-<pid>-<n>-<n>"), the conversion's own scratch file.
TEST(StaleTemporaries, OnlyThoseOfEndedProcessesAreRemoved)
{
    const fs::path folder = fs::temp_directory_path() / ("kelvane-stale-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string gone = std::to_string(EndedProcessId());
    const std::string live = std::to_string(::getpid());
    std::vector<std::string> removed = {"station.ini.kelvane-tmp-" + gone + "-0-4711",
                                        "table.txt.kelvane-tmp-" + gone + "-12-0"};
    std::vector<std::string> kept = {
        "GetStringsTmp",
        "Kelvane.ini.kelvane-tmp-" + live + "-0-5",
        "notes.kelvane-tmp-" + gone,
        "notes.kelvane-tmp-" + gone + "-1",
        "notes.kelvane-tmp-" + gone + "-1-2.txt",
        "notes.kelvane-tmp-x" + gone + "-1-2",
        "report.tmp-2024-06-01",
        "station.ini.tmp-" + gone + "-0-4711",
        "station.ini",
    };
    for (const std::vector<std::string>* names : {&removed, &kept})
        for (const std::string& name : *names)
            std::ofstream(folder / name) << "bytes";
    fs::create_directory(folder / ("folder.kelvane-tmp-" + gone + "-0-1"));
    kept.push_back("folder.kelvane-tmp-" + gone + "-0-1");
    const std::string aLink = "link.ini.kelvane-tmp-" + gone + "-0-1";
    fs::create_symlink("station.ini", folder / aLink);
    kept.push_back(aLink);
    if (testing_support::CanActAsAnotherUser()) {
        const std::string othersName = "notes.txt.kelvane-tmp-" + gone + "-0-1";
        std::ofstream(folder / othersName) << "the other user's bytes";
        ASSERT_EQ(
            ::chown((folder / othersName).c_str(), testing_support::OtherUser, testing_support::OtherUser),
            0);
        kept.push_back(othersName);
    }

    EXPECT_EQ(RemoveStaleTemporaries(folder.string()), 2);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder), kept);
    fs::remove_all(folder);
}

// A save killed while it wrote beside a catalogue outside the working
// folder left its temporary file there for good (hundreds of megabytes).
// The next write of that target removes first the temporaries of that
// target alone whose process has ended, as the start removes them; a live
// process's, another user's, a link, those of other targets and every
// other name stay.
TEST(StaleTemporaries, AWriteRemovesItsTargetsTemporariesOfEndedProcesses)
{
    const fs::path folder = fs::temp_directory_path() / ("kelvane-stale-target-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string gone = std::to_string(EndedProcessId());
    const std::string live = std::to_string(::getpid());
    const std::string target = "Catalogue.bin";
    std::vector<std::string> removed = {target + ".kelvane-tmp-" + gone + "-0-4711",
                                        target + ".kelvane-tmp-" + gone + "-12-0"};
    std::vector<std::string> kept = {
        target + ".kelvane-tmp-" + live + "-0-5",
        target + ".kelvane-tmp-" + gone,
        target + ".kelvane-tmp-" + gone + "-1",
        target + ".kelvane-tmp-" + gone + "-1-2.txt",
        "X" + target + ".kelvane-tmp-" + gone + "-0-1",
        "Other.bin.kelvane-tmp-" + gone + "-0-1",
        target + ".tmp-" + gone + "-0-4711",
        target + ".bak",
    };
    for (const std::vector<std::string>* names : {&removed, &kept})
        for (const std::string& name : *names)
            std::ofstream(folder / name) << "bytes";
    fs::create_directory(folder / (target + ".kelvane-tmp-" + gone + "-0-2"));
    kept.push_back(target + ".kelvane-tmp-" + gone + "-0-2");
    fs::create_symlink(target + ".bak", folder / (target + ".kelvane-tmp-" + gone + "-0-3"));
    kept.push_back(target + ".kelvane-tmp-" + gone + "-0-3");
    if (testing_support::CanActAsAnotherUser()) {
        const std::string othersName = target + ".kelvane-tmp-" + gone + "-0-4";
        std::ofstream(folder / othersName) << "the other user's bytes";
        ASSERT_EQ(
            ::chown((folder / othersName).c_str(), testing_support::OtherUser, testing_support::OtherUser),
            0);
        kept.push_back(othersName);
    }

    ReplacingWrite write;
    ASSERT_EQ(write.Begin((folder / target).string()), 0);
    ASSERT_EQ(write.Write("new set"), 0);
    ASSERT_EQ(write.Commit(), 0);
    kept.push_back(target);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder), kept);
    fs::remove_all(folder);
}

// Of the scratch folders a print leaves in the system's temporary folder,
// only this user's whose process has ended go, with what they hold; a live
// process's (another instance printing), another user's, a file or a link
// of such a name (the folder it names kept whole) and other names stay.
TEST(StaleScratchFolders, OnlyThisUsersFoldersOfEndedProcessesAreRemoved)
{
    const fs::path folder =
        fs::temp_directory_path() / ("kelvane-scratch-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string gone = std::to_string(EndedProcessId());
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> removed = {"kelvane-scratch-" + gone + "-aB3dE9",
                                              "kelvane-scratch-" + gone + "-000000"};
    std::vector<std::string> kept = {
        "kelvane-scratch-" + live + "-aB3dE9",
        "kelvane-scratch-" + gone + "-aB3dE",
        "kelvane-scratch-" + gone + "-aB3dE9x",
        "kelvane-scratch-" + gone + "-aB-dE9",
        "kelvane-scratch--aB3dE9",
        "kelvane-" + gone + "-aB3dE9",
        "print_qtest-aB3dE9",
    };
    for (const std::vector<std::string>& names : {removed, kept})
        for (const std::string& name : names) {
            fs::create_directory(folder / name);
            std::ofstream(folder / name / "pages.pdf") << "%PDF-1.4";
        }
    const std::string aFile = "kelvane-scratch-" + gone + "-file00";
    std::ofstream(folder / aFile) << "bytes";
    kept.push_back(aFile);
    const std::string aLink = "kelvane-scratch-" + gone + "-link00";
    const fs::path liveFolder = folder / ("kelvane-scratch-" + live + "-aB3dE9");
    fs::create_symlink(liveFolder, folder / aLink);
    kept.push_back(aLink);
    if (testing_support::CanActAsAnotherUser()) {
        const std::string othersName = "kelvane-scratch-" + gone + "-other0";
        fs::create_directory(folder / othersName);
        ASSERT_EQ(
            ::chown((folder / othersName).c_str(), testing_support::OtherUser, testing_support::OtherUser),
            0);
        kept.push_back(othersName);
    }

    EXPECT_EQ(RemoveStaleScratchFolders(folder.string()), 2);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder), kept);
    EXPECT_TRUE(fs::exists(liveFolder / "pages.pdf"));
    fs::remove_all(folder);
}

} // namespace
