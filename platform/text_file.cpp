#include "platform/text_file.h"

#include "platform/text_encoding.h"

#include <QFile>

#include <atomic>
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

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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

// Every byte written, or the errno of the write that failed.
int WriteAll(int fd, const std::string& bytes)
{
    if (const int injected = InjectedError(WriteStep::Write))
        return injected;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        done += static_cast<size_t>(written);
    }
    return 0;
}

int SyncAndClose(int fd, mode_t rights)
{
    int error = InjectedError(WriteStep::Sync);
    if (error == 0 && ::fchmod(fd, rights) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    const int closed = ::close(fd);
    if (error == 0)
        error = InjectedError(WriteStep::Close);
    if (error == 0 && closed != 0)
        error = errno;
    return error;
}

} // namespace

std::optional<std::string> ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return FileBytesToUtf8(file.readAll());
}

bool WriteFileReplacing(const QString& path, const std::string& bytes, QString* error)
{
    const std::filesystem::path target = ReplacedFile(std::filesystem::path(path.toStdString()));
    int failure = InjectedError(WriteStep::Create);
    std::string temporary;
    int fd = -1;
    if (failure == 0) {
        fd = CreateTemporary(target, temporary);
        if (fd < 0)
            failure = errno;
    }
    if (failure == 0) {
        failure = WriteAll(fd, bytes);
        if (failure == 0) {
            failure = SyncAndClose(fd, RightsFor(target));
        } else {
            ::close(fd);
        }
        if (failure == 0) {
            failure = InjectedError(WriteStep::Rename);
            if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
                failure = errno;
        }
        if (failure != 0)
            ::unlink(temporary.c_str());
    }
    if (failure != 0 && error)
        *error = Reason(failure);
    return failure == 0;
}

WriteFaults* InstallWriteFaults(WriteFaults* faults)
{
    return std::exchange(installedFaults, faults);
}
