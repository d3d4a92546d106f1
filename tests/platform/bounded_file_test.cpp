// Files read only to the end they had when opened: a device or a pipe,
// which has no end, is refused by name and never waited on.
#include "platform/bounded_file.h"
#include "platform/text_file.h"
#include "tests/support/sparse_file.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("kelvane-bounded-" + std::to_string(::getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void Write(const std::string& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc)
{
    std::ofstream(path, std::ios::binary | mode) << bytes;
}

std::string Rest(std::istream& in)
{
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BoundedFile, RegularFilesAndLinksToThemAreReadWhole)
{
    ScratchFolder folder;
    const std::string path = folder.File("dates.txt");
    std::string bytes = "2451545.0\r\n";
    for (int i = 0; i < 100000; ++i)  // more than one buffer
        bytes += std::to_string(i) + '\n';
    Write(path, bytes);
    fs::create_symlink(path, folder.File("link"));
    for (const std::string& name : {path, folder.File("link")}) {
        std::string refusal;
        EXPECT_EQ(ReadRegularFile(name, AnySize, &refusal).value_or("?"), bytes) << name;
        EXPECT_EQ(refusal, "");
        BoundedFileStream stream(name);
        ASSERT_TRUE(stream.IsOpen()) << stream.Refusal();
        EXPECT_EQ(stream.Size(), bytes.size());
        EXPECT_EQ(Rest(stream), bytes);
    }
    Write(folder.File("empty"), "");
    EXPECT_EQ(ReadRegularFile(folder.File("empty"), 0).value_or("?"), "");
}

// /dev/zero grew the memory without bound and a pipe blocked its reader
// for ever: both are refused at once, naming the file.
TEST(BoundedFile, WhatHasNoEndIsRefusedByName)
{
    ScratchFolder folder;
    const std::string pipe = folder.File("minor.bin");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.File("zeros"));
    fs::create_directory(folder.File("folder"));
    const struct {
        std::string path;
        std::string refusal;
    } cases[] = {
        {"/dev/zero", "/dev/zero is not a regular file; only a file that ends can be read."},
        {folder.File("zeros"), folder.File("zeros") + " is not a regular file; only a file that ends can be read."},
        {pipe, pipe + " is not a regular file; only a file that ends can be read."},
        {folder.File("folder"), folder.File("folder") + " is not a regular file; only a file that ends can be read."},
        {folder.File("none"), folder.File("none") + " cannot be opened."},
    };
    for (const auto& c : cases) {
        std::string refusal;
        EXPECT_FALSE(ReadRegularFile(c.path, AnySize, &refusal).has_value()) << c.path;
        EXPECT_EQ(refusal, c.refusal);
        BoundedFileStream stream(c.path);
        EXPECT_FALSE(stream.IsOpen());
        EXPECT_FALSE(stream);
        EXPECT_EQ(stream.Refusal(), c.refusal);

        QString why;
        EXPECT_FALSE(ReadTextFile(QString::fromStdString(c.path), AnySize, &why).has_value()) << c.path;
        EXPECT_EQ(why.toStdString(), c.refusal);
    }
}

// Each reader gives the most bytes its file may hold: a file of that size
// is read, a larger one (up to one larger than the memory) is refused by
// name before anything is allocated for it.
TEST(BoundedFile, AFileLargerThanItsReadersBoundIsRefusedBeforeItIsRead)
{
    ScratchFolder folder;
    const std::string path = folder.File("stations.ini");
    Write(path, std::string(2048, 'x'));
    EXPECT_EQ(ReadRegularFile(path, 2048).value_or("?"), std::string(2048, 'x'));
    EXPECT_TRUE(BoundedFileStream(path, 2048).IsOpen());
    const std::string huge = folder.File("huge.ini");
    ASSERT_TRUE(testing_support::MakeFileLargerThanTheMemory(huge, "[default__]\r\n"));
    const struct {
        std::string path;
        std::uint64_t largest;
        std::string refusal;
    } cases[] = {
        {path, 2047, path + " is too large to be read (more than 2047 bytes)."},
        {path, 1024, path + " is too large to be read (more than 1 KB)."},
        {huge, std::uint64_t {4} << 20, huge + " is too large to be read (more than 4 MB)."},
        {huge, std::uint64_t {8} << 30, huge + " is too large to be read (more than 8 GB)."},
    };
    for (const auto& c : cases) {
        std::string refusal;
        EXPECT_FALSE(ReadRegularFile(c.path, c.largest, &refusal).has_value()) << c.path;
        EXPECT_EQ(refusal, c.refusal);
        BoundedFileStream stream(c.path, c.largest);
        EXPECT_FALSE(stream.IsOpen());
        EXPECT_EQ(stream.Refusal(), c.refusal);
        QString why;
        EXPECT_FALSE(ReadTextFile(QString::fromStdString(c.path), c.largest, &why).has_value());
        EXPECT_EQ(why.toStdString(), c.refusal);
    }
}

// What is written to the file while it is read is not read: the reading
// stops at the size the file had when opened.
TEST(BoundedFile, ReadingStopsAtTheSizeWhenOpened)
{
    ScratchFolder folder;
    const std::string path = folder.File("catalogue.txt");
    Write(path, "first line\n");
    BoundedFileStream stream(path);
    ASSERT_TRUE(stream.IsOpen());
    Write(path, std::string(1 << 20, 'x'), std::ios::app);
    EXPECT_EQ(Rest(stream), "first line\n");

    // Seeks stay inside those bytes: the end is where the file ended.
    stream.clear();
    stream.seekg(0, std::ios::end);
    EXPECT_EQ(static_cast<std::streamoff>(stream.tellg()), 11);
    stream.seekg(6);
    EXPECT_EQ(Rest(stream), "line\n");
    stream.clear();
    stream.seekg(12);
    EXPECT_TRUE(stream.fail());
}

// A file that shrinks between its opening and its reading (or whose read
// fails part way) gave the bytes that could be read as the whole file:
// the settings or the stations then read short, and their save wrote over
// what was missed. Fewer bytes than the file held when opened are refused.
TEST(BoundedFile, AFileThatCannotBeReadToItsSizeWhenOpenedIsRefused)
{
    ScratchFolder folder;
    const std::string path = folder.File("station.ini");
    const std::string bytes(300000, 'x'); // more than one buffer
    Write(path, bytes);
    for (const std::uint64_t left : {std::uint64_t {0}, std::uint64_t {100}, std::uint64_t {299999}}) {
        BoundedFileBuffer buffer;
        ASSERT_EQ(buffer.Open(path), std::nullopt);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(left)), 0);
        std::string refusal;
        EXPECT_FALSE(ReadOpenedFile(buffer, path, &refusal).has_value()) << left;
        EXPECT_EQ(refusal, path + " cannot be read whole.");
        Write(path, bytes);
    }
    BoundedFileBuffer buffer;
    ASSERT_EQ(buffer.Open(path), std::nullopt);
    EXPECT_EQ(ReadOpenedFile(buffer, path).value_or("?"), bytes);
}

} // namespace
