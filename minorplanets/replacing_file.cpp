#include "minorplanets/replacing_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool Fail(std::string* reason, const std::string& text)
{
    if (reason != nullptr)
        *reason = text;
    return true;
}

// Puts the file's bytes on the disk before it replaces the target.
bool SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

ReplacingFile::~ReplacingFile()
{
    Abandon();
}

bool ReplacingFile::Open(const std::string& target, std::string* reason)
{
    Abandon();
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return Fail(reason, target + " cannot be written: " + std::strerror(errno));
    ::close(fd);
    target_ = target;
    temporary_ = pattern;
    stream_.open(temporary_, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    if (!stream_) {
        Abandon();
        return Fail(reason, target + " cannot be written.");
    }
    return false;
}

bool ReplacingFile::Commit(std::string* reason)
{
    if (temporary_.empty())
        return Fail(reason, target_ + " cannot be written.");
    stream_.flush();
    bool failed = !stream_;
    stream_.close();
    failed = failed || !stream_ || !SyncFile(temporary_);
    if (!failed) {
        // The file keeps the rights of the one it replaces.
        std::error_code error;
        const fs::path target(target_);
        const fs::file_status old = fs::status(target, error);
        const fs::perms rights = fs::exists(old) ? old.permissions()
                                                 : fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read;
        fs::permissions(temporary_, rights, error);
        fs::rename(temporary_, target, error);
        failed = static_cast<bool>(error);
    }
    if (failed) {
        Abandon();
        return Fail(reason, target_ + " could not be written completely; the earlier file is unchanged.");
    }
    temporary_.clear();
    return false;
}

void ReplacingFile::Abandon()
{
    if (stream_.is_open())
        stream_.close();
    stream_.clear();
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
}
