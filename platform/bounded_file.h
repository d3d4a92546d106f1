// Files read as far as they reached when they were opened. Only a regular
// file has an end to read to (a link to one is that file): a folder, a
// device such as /dev/zero or a pipe is refused, naming it, and opening a
// pipe never waits for a writer. However much is written to the file while
// it is read, the reading stops at the size it had when opened. No Qt
// here: the computations read their files through it.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

// "<path> cannot be opened."
std::string CannotOpenText(const std::string& path);
// "<path> is not a regular file; only a file that ends can be read."
std::string NotRegularFileText(const std::string& path);
// "<path> cannot be read whole." (it shrank while read, or a read failed)
std::string CannotReadWholeText(const std::string& path);
// "<path> is too large to be read (more than 4 MB)."
std::string TooLargeFileText(const std::string& path, std::uint64_t largest);

// No bound on the size of a file read as a stream.
inline constexpr std::uint64_t AnySize = UINT64_MAX;

// The bytes of a regular file up to its size when opened, or nothing with
// the refusal in `refusal` (when given). Each reader gives the most bytes
// its file may hold: a larger file is refused (TooLargeFileText) before
// anything is allocated for it. A file that gives fewer bytes than that
// size (it shrank meanwhile, a read failed part way) is refused
// (CannotReadWholeText): a part is never taken for the whole.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t largest,
                                                         std::string* refusal = nullptr);

// The stream's buffer: reads with pread, at most to the size of the file
// when opened, and seeks within it.
class BoundedFileBuffer : public std::streambuf {
public:
    BoundedFileBuffer() = default;
    BoundedFileBuffer(const BoundedFileBuffer&) = delete;
    BoundedFileBuffer& operator=(const BoundedFileBuffer&) = delete;
    ~BoundedFileBuffer() override;

    // Opens the file; on failure the refusal to show (CannotOpenText,
    // NotRegularFileText, or TooLargeFileText for a file of more than
    // `largest` bytes).
    [[nodiscard]] std::optional<std::string> Open(const std::string& path, std::uint64_t largest = AnySize);
    std::uint64_t Size() const { return size_; }

protected:
    int_type underflow() override;
    // Large reads go from the file straight into the caller's bytes.
    std::streamsize xsgetn(char* to, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

private:
    std::uint64_t Position() const;

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t bufferStart_ = 0;  // the file offset of the buffer's first byte
    std::vector<char> buffer_;
};

// The bytes of the file opened in `buffer`, from its start to its size
// when opened (ReadRegularFile's second step), or nothing with
// CannotReadWholeText in `refusal` (when given) when fewer could be read.
[[nodiscard]] std::optional<std::string> ReadOpenedFile(BoundedFileBuffer& buffer, const std::string& path,
                                                        std::string* refusal = nullptr);

// A stream over a regular file, bounded as above, of at most `largest`
// bytes. When it could not be opened it is in a failed state and Refusal()
// says why.
class BoundedFileStream : public std::istream {
public:
    explicit BoundedFileStream(const std::string& path, std::uint64_t largest = AnySize);

    bool IsOpen() const { return refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }
    // The file's size when it was opened (0 when it was not).
    std::uint64_t Size() const { return buffer_.Size(); }

private:
    BoundedFileBuffer buffer_;
    std::string refusal_;
};
