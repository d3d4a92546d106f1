// Worksheet text files: the line form, Save replacing the whole file,
// Append adding to it, and failures that leave the earlier file intact.
#include "shell/worksheet/worksheet_file.h"

#include "platform/file_name_text.h"
#include "tests/support/latin1_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/fsuid.h>
#include <sys/stat.h>

namespace {

std::string FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

TEST(WorksheetFile, LinesJoinCellsBySeparatorAndEndInCrLf)
{
    EXPECT_EQ(WorksheetFileLine({"  a", " bb", "ccc"}, ','), "  a, bb,ccc\r\n");
    EXPECT_EQ(WorksheetFileLine({"x", "y"}, '\t'), "x\ty\r\n");
    EXPECT_EQ(WorksheetFileLine({"12\u00B0"}, ';'), "12\xC2\xB0\r\n");
    EXPECT_EQ(WorksheetFileLine({}, ';'), "\r\n");
}

TEST(WorksheetFile, SaveReplacesAndAppendAddsAtTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.txt");
    QString error;

    // Append to a missing file creates it.
    ASSERT_EQ(AppendWorksheetFile(path, "one\r\n", &error), FileResult::Done) << error.toStdString();
    EXPECT_EQ(FileBytes(path), "one\r\n");
    ASSERT_EQ(AppendWorksheetFile(path, "one\r\n", &error), FileResult::Done);
    EXPECT_EQ(FileBytes(path), "one\r\none\r\n");

    ASSERT_EQ(SaveWorksheetFile(path, "two\r\n", &error), FileResult::Done);
    EXPECT_EQ(FileBytes(path), "two\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.txt"});
}

// The bytes of the file of that name, read by its bytes.
std::string FileBytesNamed(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(WorksheetFile, AppendAddsToTheFileSaveWroteInAFolderNamedInLatin1)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testing_support::Latin1Folder latin1(QFile::encodeName(dir.path()).toStdString());
    ASSERT_TRUE(latin1.made());
    const std::string name = latin1.path() + "/sheet.txt";
    const QString path = FileNameText(name);
    QString error;

    ASSERT_EQ(SaveWorksheetFile(path, "one\r\n", &error), FileResult::Done) << error.toStdString();
    ASSERT_EQ(FileBytesNamed(name), "one\r\n");
    ASSERT_EQ(AppendWorksheetFile(path, "two\r\n", &error), FileResult::Done) << error.toStdString();
    EXPECT_EQ(FileBytesNamed(name), "one\r\ntwo\r\n");
    // Nothing was written under another name beside it.
    const std::filesystem::directory_iterator entries(latin1.path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

// Runs `body` with the file-system rights of an ordinary user (as root the
// folder's mode would not stop the writes).
template <class Body>
void AsOrdinaryUser(Body body)
{
    const uid_t previous = static_cast<uid_t>(setfsuid(65534));
    body();
    setfsuid(previous);
}

TEST(WorksheetFile, FailureInAReadOnlyFolderKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.txt");
    ASSERT_EQ(SaveWorksheetFile(path, "old\r\n", nullptr), FileResult::Done);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    chmod(QFile::encodeName(path).constData(), 0644);

    FileResult saved = FileResult::Done, appended = FileResult::Done;
    QString saveError, appendError;
    AsOrdinaryUser([&] {
        saved = SaveWorksheetFile(path, "new\r\n", &saveError);
        appended = AppendWorksheetFile(path, "more\r\n", &appendError);
    });
    chmod(QFile::encodeName(dir.path()).constData(), 0755);

    EXPECT_EQ(saved, FileResult::Failed);
    EXPECT_FALSE(saveError.isEmpty());
    EXPECT_EQ(appended, FileResult::Failed);
    EXPECT_FALSE(appendError.isEmpty());
    EXPECT_EQ(FileBytes(path), "old\r\n");
}

} // namespace
