#include "platform/replacing_write.h"

#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WriteFaults* installedFaults = nullptr;

// 0 when the step may go on, else the errno it fails with.
int InjectedError(WriteStep step)
{
    return installedFaults ? installedFaults->ErrnoAt(step) : 0;
}

// Whether a link may be followed, by the rule of the kernel's protected
// symlinks: in a folder that is sticky and writable by all (the system's
// temporary folder), only a link of this user or of the folder's owner,
// since any other user may have put it there to have this user's write
// land on a file of their choosing; in every other folder, any link.
bool MayFollowLink(const struct stat& link, const struct stat& folder)
{
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The file a write replaces, every symbolic link on the way to it followed
// (the file's own and its folders'), so the links themselves survive; or
// the reason none is: the first link that may not be followed, links
// that do not end (loop1 -> loop2 -> loop1, or more links than the system
// follows), or a file that the path goes on after.
struct WalkedPath {
    std::filesystem::path file;
    int error = 0;           // ForeignLinkTarget, ELOOP, ENOTDIR or a readlink errno
    std::string refusedLink; // the link refused, with ForeignLinkTarget
};

WalkedPath WalkLinks(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    static constexpr int MostLinks = 40; // as many as the system follows
    WalkedPath walked;
    fs::path& resolved = walked.file; // no link in it
    std::deque<fs::path> rest(path.begin(), path.end());
    int links = 0;
    while (!rest.empty()) {
        const fs::path part = rest.front();
        rest.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (part == "/") {
            resolved = "/";
            continue;
        }
        if (part == "..") {
            if (resolved.empty() || resolved.filename() == "..")
                resolved /= "..";
            else
                resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / part;
        struct stat link { };
        if (::lstat(next.c_str(), &link) != 0) {
            // Nothing there yet: what follows holds no link, and the
            // system says what is wrong with it when the file is made.
            resolved = next;
            for (const fs::path& later : rest)
                resolved /= later;
            return walked;
        }
        if (!S_ISLNK(link.st_mode)) {
            // A path that goes on after a file names nothing, whatever
            // follows ("notes.txt/../sheet.txt"), as the system says.
            if (!S_ISDIR(link.st_mode) && !rest.empty()) {
                walked.error = ENOTDIR;
                return walked;
            }
            resolved = next; // a file or a folder
            continue;
        }
        if (++links > MostLinks) {
            walked.error = ELOOP;
            return walked;
        }
        struct stat folder { };
        if (::stat(resolved.empty() ? "." : resolved.c_str(), &folder) == 0 && !MayFollowLink(link, folder)) {
            walked.error = ForeignLinkTarget;
            walked.refusedLink = next.string();
            return walked;
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(next, error);
        if (error) {
            walked.error = error.value();
            return walked;
        }
        rest.insert(rest.begin(), target.begin(), target.end());
    }
    if (resolved.empty())
        resolved = ".";
    return walked;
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

// Whether a file that is there may not be written: its owner's write bit
// is off (for root too, who is let through by the rights otherwise), or the
// process's file-system rights do not allow writing it.
bool IsReadOnlyFile(const std::filesystem::path& file)
{
    struct stat status { };
    if (::stat(file.c_str(), &status) != 0)
        return false; // nothing there yet
    if ((status.st_mode & S_IWUSR) == 0)
        return true;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

// Whether the target is there and is no regular file (a device, a pipe, a
// folder): renaming over it would replace it, /dev/zero through a link.
bool IsNotRegularFile(const std::filesystem::path& file)
{
    struct stat status { };
    return ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Makes the folder's entries (a rename into it) durable. A folder that
// cannot be opened or synced leaves the file renamed all the same.
void SyncFolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path parent = file.parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

// What a temporary file's name adds to its target's: the marker, then
// "<pid>-<n>-<n>". The marker names the program, so that no file of the
// user's ("report.tmp-2024-06-01") is taken for one.
constexpr std::string_view TemporaryMarker = ".kelvane-tmp-";

// The process id in a temporary file's name
// "<target>.kelvane-tmp-<pid>-<n>-<n>", or 0 when the name is not of that
// form.
pid_t TemporaryOwner(const std::string& name)
{
    const std::size_t at = name.rfind(TemporaryMarker);
    if (at == std::string::npos || at == 0)
        return 0;
    const std::string_view rest = std::string_view(name).substr(at + TemporaryMarker.size());
    std::size_t numbers = 0, digits = 0;
    for (const char c : rest) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '-' && digits > 0 && numbers < 2) {
            ++numbers;
            digits = 0;
        } else {
            return 0;
        }
    }
    if (numbers != 2 || digits == 0)
        return 0;
    const std::string_view pid = rest.substr(0, rest.find('-'));
    if (pid.size() > 9)
        return 0;
    const long value = std::stol(std::string(pid));
    return value > 0 ? static_cast<pid_t>(value) : 0;
}

// Removes the folder's temporary files whose process has ended: all of
// them, or only those of the target named `targetName` when it is given.
// Only this user's regular files go: the entry itself is looked at, so a
// link of such a name stays, and so does another user's file in a folder
// both may write.
int RemoveEndedTemporaries(const std::string& folder, const std::string* targetName)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (targetName
            && !(name.starts_with(*targetName) && name.rfind(TemporaryMarker) == targetName->size()))
            continue;
        const pid_t owner = TemporaryOwner(name);
        if (owner == 0 || !IsLeftoverOfEndedProcess(entry->path().string(), S_IFREG, owner))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

// A temporary file created exclusively beside the target; -1 with errno set.
int CreateTemporary(const std::filesystem::path& target, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = std::string(TemporaryMarker) + std::to_string(::getpid()) + '-'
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

std::string ReadOnlyText(const std::string& path)
{
    return path + " is read-only; it is left as it was.";
}

std::string ForeignLinkText(const std::string& link)
{
    return link + " is a link owned by another user; nothing was written.";
}

std::string SystemErrorText(int error)
{
    if (error == ReadOnlyTarget)
        return "The file is read-only";
    if (error == NotRegularTarget)
        return "It is not a regular file";
    if (error == ForeignLinkTarget)
        return "It is a link owned by another user";
    return std::strerror(error);
}

bool ProcessHasEnded(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool IsLeftoverOfEndedProcess(const std::string& path, unsigned type, pid_t owner)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type
        && status.st_uid == ::geteuid() && ProcessHasEnded(owner);
}

int RemoveStaleTemporaries(const std::string& folder)
{
    return RemoveEndedTemporaries(folder, nullptr);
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
    refusedLink_.clear();
    if (const int injected = InjectedError(WriteStep::Create))
        return Fail(injected);
    WalkedPath walked = WalkLinks(std::filesystem::path(target));
    if (walked.error != 0) {
        refusedLink_ = std::move(walked.refusedLink);
        return Fail(walked.error);
    }
    replaced_ = walked.file.string();
    if (IsNotRegularFile(replaced_))
        return Fail(NotRegularTarget);
    if (IsReadOnlyFile(replaced_))
        return Fail(ReadOnlyTarget);
    // What an earlier write of this target left when it was killed goes
    // first; the start-up clean-up sees the working folder only.
    const std::filesystem::path replaced(replaced_);
    const std::string targetName = replaced.filename().string();
    (void)RemoveEndedTemporaries(replaced.has_parent_path() ? replaced.parent_path().string() : std::string("."),
                                 &targetName);
    fd_ = CreateTemporary(replaced_, temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        return Fail(error);
    }
    return 0;
}

int WriteAllBytes(int fd, std::string_view bytes)
{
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

int ReplacingWrite::Write(std::string_view bytes)
{
    if (const int error = Blocked())
        return error;
    if (const int injected = InjectedError(WriteStep::Write))
        return Fail(injected);
    if (const int error = WriteAllBytes(fd_, bytes))
        return Fail(error);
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
    SyncFolderOf(replaced_);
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
