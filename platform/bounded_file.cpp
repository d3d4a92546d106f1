#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t BufferSize = 256 * 1024;

// pread, again when a signal broke it off: the bytes read, 0 at the end.
ssize_t ReadAt(int fd, char* to, std::size_t count, std::uint64_t offset)
{
    ssize_t got = 0;
    do {
        got = ::pread(fd, to, count, static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

std::string CannotOpenText(const std::string& path)
{
    return path + " cannot be opened.";
}

std::string NotRegularFileText(const std::string& path)
{
    return path + " is not a regular file; only a file that ends can be read.";
}

std::string CannotReadWholeText(const std::string& path)
{
    return path + " cannot be read whole.";
}

std::string TooLargeFileText(const std::string& path, std::uint64_t largest)
{
    const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    std::uint64_t amount = largest;
    while (unit + 1 < std::size(units) && amount >= 1024 && amount % 1024 == 0) {
        amount /= 1024;
        ++unit;
    }
    return path + " is too large to be read (more than " + std::to_string(amount) + " " + units[unit] + ").";
}

BoundedFileBuffer::~BoundedFileBuffer()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::string> BoundedFileBuffer::Open(const std::string& path, std::uint64_t largest)
{
    // Without O_NONBLOCK opening a pipe waits for a writer: it is looked at
    // before anything is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return CannotOpenText(path);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        ::close(fd);
        return NotRegularFileText(path);
    }
    if (static_cast<std::uint64_t>(status.st_size) > largest) {
        ::close(fd);
        return TooLargeFileText(path, largest);
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(status.st_size);
    bufferStart_ = 0;
    buffer_.assign(BufferSize, '\0');
    setg(buffer_.data(), buffer_.data(), buffer_.data());
    return std::nullopt;
}

std::uint64_t BoundedFileBuffer::Position() const
{
    return bufferStart_ + static_cast<std::uint64_t>(gptr() - eback());
}

BoundedFileBuffer::int_type BoundedFileBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const std::uint64_t at = Position();
    if (fd_ < 0 || at >= size_)
        return traits_type::eof();
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), size_ - at));
    const ssize_t got = ReadAt(fd_, buffer_.data(), wanted, at);
    if (got <= 0)
        return traits_type::eof();  // the file shrank, or cannot be read
    bufferStart_ = at;
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

std::streamsize BoundedFileBuffer::xsgetn(char* to, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        const std::streamsize buffered = egptr() - gptr();
        if (buffered > 0) {
            const std::streamsize taken = std::min(buffered, count - done);
            std::memcpy(to + done, gptr(), static_cast<std::size_t>(taken));
            gbump(static_cast<int>(taken));
            done += taken;
            continue;
        }
        const std::uint64_t at = Position();
        const auto wanted = static_cast<std::uint64_t>(count - done);
        if (wanted < buffer_.size()) {
            if (traits_type::eq_int_type(underflow(), traits_type::eof()))
                break;
            continue;
        }
        if (fd_ < 0 || at >= size_)
            break;
        const std::size_t direct = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, size_ - at));
        const ssize_t got = ReadAt(fd_, to + done, direct, at);
        if (got <= 0)
            break;
        done += got;
        bufferStart_ = at + static_cast<std::uint64_t>(got);
        setg(buffer_.data(), buffer_.data(), buffer_.data());
    }
    return done;
}

BoundedFileBuffer::pos_type BoundedFileBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                       std::ios_base::openmode)
{
    const pos_type failed = pos_type(off_type(-1));
    if (fd_ < 0)
        return failed;
    const long double base = from == std::ios_base::beg   ? 0.0L
                             : from == std::ios_base::cur ? static_cast<long double>(Position())
                                                          : static_cast<long double>(size_);
    const long double target = base + static_cast<long double>(offset);
    if (target < 0.0L || target > static_cast<long double>(size_))
        return failed;
    const auto to = static_cast<std::uint64_t>(target);
    const std::uint64_t bufferEnd = bufferStart_ + static_cast<std::uint64_t>(egptr() - eback());
    if (to >= bufferStart_ && to <= bufferEnd) {
        setg(eback(), eback() + (to - bufferStart_), egptr());
    } else {
        bufferStart_ = to;
        setg(buffer_.data(), buffer_.data(), buffer_.data());
    }
    return pos_type(static_cast<off_type>(to));
}

BoundedFileBuffer::pos_type BoundedFileBuffer::seekpos(pos_type position, std::ios_base::openmode mode)
{
    return seekoff(off_type(position), std::ios_base::beg, mode);
}

BoundedFileStream::BoundedFileStream(const std::string& path, std::uint64_t largest) : std::istream(nullptr)
{
    if (std::optional<std::string> refusal = buffer_.Open(path, largest)) {
        refusal_ = std::move(*refusal);
        setstate(std::ios_base::failbit);
        return;
    }
    rdbuf(&buffer_);
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t largest,
                                           std::string* refusal)
{
    BoundedFileBuffer buffer;
    if (std::optional<std::string> why = buffer.Open(path, largest)) {
        if (refusal)
            *refusal = std::move(*why);
        return std::nullopt;
    }
    return ReadOpenedFile(buffer, path, refusal);
}

std::optional<std::string> ReadOpenedFile(BoundedFileBuffer& buffer, const std::string& path,
                                          std::string* refusal)
{
    std::string bytes(static_cast<std::size_t>(buffer.Size()), '\0');
    buffer.pubseekpos(0);
    const std::streamsize got = buffer.sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (got != static_cast<std::streamsize>(bytes.size())) {
        // The file shrank since it was opened, or a read failed part way:
        // what came is not the file.
        if (refusal)
            *refusal = CannotReadWholeText(path);
        return std::nullopt;
    }
    return bytes;
}
