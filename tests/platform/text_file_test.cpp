#include "platform/text_file.h"

#include "tests/support/ordinary_user_file_rights.h"
#include "tests/support/other_users_link.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(ReplacingWrite, FailureAtAnyStepKeepsTheTargetAndNamesTheSystemReason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.txt"));
    ASSERT_EQ(WriteFileReplacing(path, "old"), FileResult::Done);
    for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                 WriteStep::Rename}) {
        FailingWriteStep full(step, ENOSPC);
        ScopedWriteFaults faults(full);
        QString error;
        EXPECT_EQ(WriteFileReplacing(path, "new", &error), FileResult::Failed);
        EXPECT_EQ(error, QStringLiteral("No space left on device")) << static_cast<int>(step);
        EXPECT_EQ(Contents(path), "old");
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.txt")});
}

TEST(ReplacingWrite, ReasonOfARealFailure)
{
    QTemporaryDir folder;
    QString error;
    EXPECT_EQ(WriteFileReplacing(folder.filePath(QStringLiteral("no/such/folder/a.txt")), "x", &error),
              FileResult::Failed);
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));
}

// A folder of the path that is not there is not stepped over by its "..":
// the system's path has no file there, and the write says so.
TEST(ReplacingWrite, AFolderThatIsNotThereIsNotSteppedOver)
{
    QTemporaryDir folder;
    QString error;
    EXPECT_EQ(WriteFileReplacing(folder.filePath(QStringLiteral("gone/../a.txt")), "x", &error),
              FileResult::Failed);
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ReplacingWrite, LinkStaysALinkAndRightsAreKept)
{
    QTemporaryDir folder;
    const fs::path real = fs::path(folder.path().toStdString()) / "real.ini";
    const fs::path link = fs::path(folder.path().toStdString()) / "link.ini";
    ASSERT_EQ(WriteFileReplacing(QString::fromStdString(real.string()), "one"), FileResult::Done);
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.ini", link);
    ASSERT_EQ(WriteFileReplacing(QString::fromStdString(link.string()), "two"), FileResult::Done);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(QString::fromStdString(real.string())), "two");
    struct stat status {};
    ASSERT_EQ(::stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// A path that goes on after a file ("notes.txt/../sheet.txt") names no
// file: the system's open fails there with ENOTDIR. The write stepped back
// over the file by its ".." and replaced sheet.txt; it now fails as the
// system does, through a link to the file too, and writes nothing. After a
// folder the ".." is followed as before.
TEST(ReplacingWrite, APathThatGoesOnAfterAFileIsRefusedAsTheSystemRefusesIt)
{
    QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    ASSERT_EQ(WriteFileReplacing(folder.filePath(QStringLiteral("notes.txt")), "notes"), FileResult::Done);
    ASSERT_EQ(WriteFileReplacing(folder.filePath(QStringLiteral("sheet.txt")), "old"), FileResult::Done);
    fs::create_symlink("notes.txt", root / "link");
    fs::create_directory(root / "sub");
    for (const char* name : {"notes.txt/../sheet.txt", "link/../sheet.txt", "notes.txt/../new.txt"}) {
        const std::string path = (root / name).string();
        errno = 0;
        EXPECT_EQ(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), -1) << name;
        EXPECT_EQ(errno, ENOTDIR) << name;
        QString error;
        EXPECT_EQ(WriteFileReplacing(QString::fromStdString(path), "new", &error), FileResult::Failed)
            << name;
        EXPECT_EQ(error.toStdString(), std::strerror(ENOTDIR)) << name;
    }
    EXPECT_EQ(Contents(folder.filePath(QStringLiteral("sheet.txt"))), "old");
    EXPECT_EQ(Contents(folder.filePath(QStringLiteral("notes.txt"))), "notes");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList {QStringLiteral("link"), QStringLiteral("notes.txt"), QStringLiteral("sheet.txt"),
                            QStringLiteral("sub")}));

    EXPECT_EQ(WriteFileReplacing(folder.filePath(QStringLiteral("sub/../sheet.txt")), "new"),
              FileResult::Done);
    EXPECT_EQ(Contents(folder.filePath(QStringLiteral("sheet.txt"))), "new");
}

// A real full disk: a tiny tmpfs in a mount namespace of a child process,
// where mounting is permitted (skipped elsewhere).
TEST(ReplacingWrite, FullTmpfsKeepsTheOldFile)
{
    QTemporaryDir folder;
    const std::string mountPoint = folder.path().toStdString();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        const QString target = QString::fromStdString(mountPoint + "/station.ini");
        if (WriteFileReplacing(target, "[default__]\r\nParis Observatory\r\n[end]\r\n") != FileResult::Done)
            ::_exit(2);
        // Fill what is left of the disk.
        {
            QFile filler(QString::fromStdString(mountPoint + "/filler"));
            if (!filler.open(QIODevice::WriteOnly))
                ::_exit(3);
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        QString error;
        const FileResult written = WriteFileReplacing(target, std::string(200000, 'y'), &error);
        if (written != FileResult::Failed)
            ::_exit(4);
        if (error != QStringLiteral("No space left on device"))
            ::_exit(5);
        if (Contents(target) != "[default__]\r\nParis Observatory\r\n[end]\r\n")
            ::_exit(6);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A target that may not be written is refused and keeps its bytes: one whose
// owner's write bit is off refuses whoever writes (root too), one of another
// user without write rights for others refuses that user, though the folder
// would let the write replace it.
TEST(ReplacingWrite, AReadOnlyTargetIsRefusedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        mode_t mode;
        bool asOrdinaryUser;
    };
    for (const Case& c : {Case {"mode 0444", 0444, false}, Case {"mode 0444, ordinary user", 0444, true},
                          Case {"another user's mode 0644", 0644, true}}) {
        QTemporaryDir folder;
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        const QString path = folder.filePath(QStringLiteral("station.ini"));
        ASSERT_EQ(WriteFileReplacing(path, "old"), FileResult::Done);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        QString error;
        FileResult written = FileResult::Done;
        {
            std::optional<testing_support::OrdinaryUserFileRights> ordinary;
            if (c.asOrdinaryUser)
                ordinary.emplace();
            written = WriteFileReplacing(path, "new", &error);
        }
        EXPECT_EQ(written, FileResult::Failed) << c.name;
        EXPECT_EQ(error, path + QStringLiteral(" is read-only; it is left as it was.")) << c.name;
        EXPECT_EQ(Contents(path), "old") << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("station.ini")})
            << c.name;
    }
}

// A target that is a pipe or a device, or a link to one, is never
// replaced: a "station.ini" linked to /dev/zero, refused as a file to read,
// would otherwise have /dev/zero replaced by the stations written at start.
TEST(ReplacingWrite, WhatIsNotARegularFileIsNeverReplaced)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("station.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = folder.filePath(QStringLiteral("linked.ini"));
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& path : {pipe, link}) {
        QString error;
        EXPECT_EQ(WriteFileReplacing(path, "new", &error), FileResult::Failed) << path.toStdString();
        EXPECT_EQ(error, QStringLiteral("It is not a regular file"));
        struct stat status { };
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

// Links whose chain never ends name no file to replace: a loop of one, of
// two, a link into the loop, and a file under a folder link that loops.
TEST(ReplacingWrite, LinksThatDoNotEndAreRefusedAndKept)
{
    QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    fs::create_symlink("self", root / "self");
    fs::create_symlink("loop2", root / "loop1");
    fs::create_symlink("loop1", root / "loop2");
    fs::create_symlink("loop1", root / "into");
    fs::create_symlink("round", root / "round");
    for (const char* name : {"self", "loop1", "loop2", "into", "round/station.ini"}) {
        const QString path = QString::fromStdString((root / name).string());
        QString error;
        EXPECT_EQ(WriteFileReplacing(path, "new", &error), FileResult::Failed) << name;
        if (std::string(name) != "round/station.ini") {
            EXPECT_EQ(error, path + QStringLiteral(" cannot be opened.")) << name;
        }
    }
    EXPECT_EQ(fs::read_symlink(root / "self"), "self");
    EXPECT_EQ(fs::read_symlink(root / "loop1"), "loop2");
    EXPECT_EQ(fs::read_symlink(root / "loop2"), "loop1");
    EXPECT_EQ(fs::read_symlink(root / "into"), "loop1");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
              5);
}

// A shared folder (mode 1777, as the system's temporary folder is) where
// another user left a link named as the file to write, and the file that
// link names, which is that other user's victim.
class SharedFolderWithALink {
public:
    SharedFolderWithALink(mode_t mode, bool folderOfTheOtherUser)
        : root_(folder_.path().toStdString()), shared_(root_ / "shared"),
          victim_(root_ / "victim" / "notes.txt")
    {
        fs::create_directories(shared_);
        fs::create_directories(victim_.parent_path());
        std::ofstream(victim_) << VictimBytes;
        ready_ = ::chmod(shared_.c_str(), mode) == 0
            && (!folderOfTheOtherUser
                || ::chown(shared_.c_str(), testing_support::OtherUser, testing_support::OtherUser) == 0);
    }

    static constexpr const char* VictimBytes = "the other user's notes\r\n";

    bool Ready() const { return ready_; }
    const fs::path& Shared() const { return shared_; }
    const fs::path& Victim() const { return victim_; }
    std::string VictimContents() const { return Contents(QString::fromStdString(victim_.string())); }
    std::vector<std::string> SharedNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(shared_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QTemporaryDir folder_;
    fs::path root_;
    fs::path shared_;
    fs::path victim_;
    bool ready_ = false;
};

// A link is followed as the kernel's protected-symlinks rule follows it:
// in a folder that is sticky and writable by all, another user's link only
// when that user owns the folder; the user's own links, and links in other
// folders, always. Refused, the write says so and writes nothing: the file
// the link names keeps its bytes, the link stays, no temporary is left.
TEST(ReplacingWrite, AnotherUsersLinkInAStickyFolderIsFollowedOnlyAsTheKernelWould)
{
    if (!testing_support::CanActAsAnotherUser())
        GTEST_SKIP() << "a link of another user can only be made as root";
    struct Case {
        const char* name;
        mode_t folderMode;
        bool folderOfTheOtherUser;
        bool linkOfTheOtherUser;
        bool followed;
    };
    for (const Case& c : {
             Case {"another user's link, sticky folder writable by all", 01777, false, true, false},
             Case {"the user's own link there", 01777, false, false, true},
             Case {"the link of the user who owns the sticky folder", 01777, true, true, true},
             Case {"another user's link, folder writable by all but not sticky", 0777, false, true, true},
             Case {"another user's link, sticky folder that only its owner writes", 01755, false, true, true},
         }) {
        SharedFolderWithALink shared(c.folderMode, c.folderOfTheOtherUser);
        ASSERT_TRUE(shared.Ready()) << c.name;
        const fs::path link = shared.Shared() / "station.ini";
        if (c.linkOfTheOtherUser)
            ASSERT_TRUE(testing_support::MakeOtherUsersLink(shared.Victim().string(), link.string()))
                << c.name;
        else
            fs::create_symlink(shared.Victim(), link);
        const QString path = QString::fromStdString(link.string());
        QString error;
        const FileResult written = WriteFileReplacing(path, "[default__]\r\n", &error);
        if (c.followed) {
            EXPECT_EQ(written, FileResult::Done) << c.name << ": " << error.toStdString();
            EXPECT_EQ(shared.VictimContents(), "[default__]\r\n") << c.name;
        } else {
            EXPECT_EQ(written, FileResult::Failed) << c.name;
            EXPECT_EQ(error.toStdString(),
                      link.string() + " is a link owned by another user; nothing was written.")
                << c.name;
            EXPECT_EQ(shared.VictimContents(), SharedFolderWithALink::VictimBytes) << c.name;
        }
        EXPECT_EQ(fs::read_symlink(link), shared.Victim()) << c.name;
        EXPECT_EQ(shared.SharedNames(), std::vector<std::string> {"station.ini"}) << c.name;
        EXPECT_EQ(fs::directory_iterator(shared.Victim().parent_path())->path(), shared.Victim()) << c.name;
    }
}

// Every link on the way is held to the rule, not only the last: the user's
// own link that leads to another user's, and a folder of the path that is
// another user's link. The refusal names the link that was refused.
TEST(ReplacingWrite, AnotherUsersLinkAnywhereOnThePathIsRefused)
{
    if (!testing_support::CanActAsAnotherUser())
        GTEST_SKIP() << "a link of another user can only be made as root";
    {
        SharedFolderWithALink shared(01777, false);
        ASSERT_TRUE(shared.Ready());
        const fs::path hop = shared.Shared() / "hop";
        ASSERT_TRUE(testing_support::MakeOtherUsersLink(shared.Victim().string(), hop.string()));
        QTemporaryDir own;
        const fs::path mine = fs::path(own.path().toStdString()) / "station.ini";
        fs::create_symlink(hop, mine);
        QString error;
        EXPECT_EQ(WriteFileReplacing(QString::fromStdString(mine.string()), "new", &error),
                  FileResult::Failed);
        EXPECT_EQ(error.toStdString(),
                  hop.string() + " is a link owned by another user; nothing was written.");
        EXPECT_EQ(shared.VictimContents(), SharedFolderWithALink::VictimBytes);
        EXPECT_EQ(fs::read_symlink(mine), hop);
    }
    {
        SharedFolderWithALink shared(01777, false);
        ASSERT_TRUE(shared.Ready());
        const fs::path folderLink = shared.Shared() / "sheets";
        ASSERT_TRUE(
            testing_support::MakeOtherUsersLink(shared.Victim().parent_path().string(), folderLink.string()));
        QString error;
        EXPECT_EQ(
            WriteFileReplacing(QString::fromStdString((folderLink / "notes.txt").string()), "new", &error),
            FileResult::Failed);
        EXPECT_EQ(error.toStdString(),
                  folderLink.string() + " is a link owned by another user; nothing was written.");
        EXPECT_EQ(shared.VictimContents(), SharedFolderWithALink::VictimBytes);
        EXPECT_EQ(fs::directory_iterator(shared.Victim().parent_path())->path(), shared.Victim());
    }
}

} // namespace
