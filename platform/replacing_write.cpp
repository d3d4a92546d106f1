#include "platform/replacing_write.h"

#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WriteFaults* installedFaults = nullptr;

// 0 when the step may go on, else the errno it fails with.
int InjectedError(WriteStep step)
{
    return installedFaults ? installedFaults->ErrnoAt(step) : 0;
}

// The file a write replaces: a symbolic link's target (followed to the end),
// so the link itself survives.
std::filesystem::path ReplacedFile(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path file = path;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, error); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// The rights of the file replaced, or what a new file gets under the umask.
mode_t RightsFor(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary file created exclusively beside the target; -1 with errno set.
int CreateTemporary(const std::filesystem::path& target, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = ".tmp-" + std::to_string(::getpid()) + '-'
            + std::to_string(counter++) + '-' + std::to_string(random() % 1000000);
        std::filesystem::path candidate = target;
        candidate += suffix;
        name = candidate.string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::string SystemErrorText(int error)
{
    return std::strerror(error);
}

ReplacingWrite::~ReplacingWrite()
{
    Abandon();
}

int ReplacingWrite::Fail(int error)
{
    failure_ = error;
    Abandon();
    return error;
}

int ReplacingWrite::Blocked()
{
    if (failure_ != 0)
        return failure_;
    return fd_ < 0 ? Fail(EBADF) : 0;
}

int ReplacingWrite::Begin(const std::string& target)
{
    Abandon();
    failure_ = 0;
    replaced_ = ReplacedFile(std::filesystem::path(target)).string();
    if (const int injected = InjectedError(WriteStep::Create))
        return Fail(injected);
    fd_ = CreateTemporary(replaced_, temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        return Fail(error);
    }
    return 0;
}

int ReplacingWrite::Write(std::string_view bytes)
{
    if (const int error = Blocked())
        return error;
    if (const int injected = InjectedError(WriteStep::Write))
        return Fail(injected);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (written == 0)
            return Fail(EIO);
        done += static_cast<size_t>(written);
    }
    return 0;
}

int ReplacingWrite::Seek(std::uint64_t offset)
{
    if (const int error = Blocked())
        return error;
    if (offset > static_cast<std::uint64_t>(INT64_MAX) || ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
        return Fail(offset > static_cast<std::uint64_t>(INT64_MAX) ? EINVAL : errno);
    return 0;
}

int ReplacingWrite::Commit()
{
    if (const int error = Blocked())
        return error;
    int error = InjectedError(WriteStep::Sync);
    if (error == 0 && ::fchmod(fd_, RightsFor(replaced_)) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd_) != 0)
        error = errno;
    const int closed = ::close(fd_);
    if (error == 0 && closed != 0)
        error = errno;
    fd_ = -1;
    if (error == 0)
        error = InjectedError(WriteStep::Close);
    if (error == 0) {
        error = InjectedError(WriteStep::Rename);
        if (error == 0 && ::rename(temporary_.c_str(), replaced_.c_str()) != 0)
            error = errno;
    }
    if (error != 0)
        return Fail(error);
    temporary_.clear();
    return 0;
}

void ReplacingWrite::Abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

WriteFaults* InstallWriteFaults(WriteFaults* faults)
{
    return std::exchange(installedFaults, faults);
}
