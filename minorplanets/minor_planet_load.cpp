#include "minorplanets/minor_planet_load.h"

#include "minorplanets/minor_planet_file.h"

#include "core/engine/notify.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void TellBadFile(const std::string& reason)
{
    Notify((std::string(BadMinorPlanetFileMessage) + "\n" + reason).c_str());
}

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

bool LoadMinorPlanetFile(MinorPlanetSet& set, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path)) {
        TellBadFile(path + " cannot be opened.");
        return true;
    }
    std::string reason;
    if (ReadMinorPlanetFile(set, file, &reason)) {
        TellBadFile(path + ": " + reason + ".");
        return true;
    }
    MinorPlanetCount = static_cast<int>(set.records.size());
    return false;
}

bool SaveMinorPlanetFile(const std::string& path, const MinorPlanetSet& set, std::string* reason)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return Fail(reason, path + " cannot be written: " + std::strerror(errno));
    ::close(fd);
    const std::string temporary = pattern;

    bool failed = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        failed = !out || WriteMinorPlanetFile(out, set);
        out.flush();
        failed = failed || !out;
        out.close();
        failed = failed || !out;
    }
    failed = failed || !SyncFile(temporary);
    std::error_code error;
    if (!failed) {
        // The file keeps the rights of the one it replaces.
        const fs::file_status old = fs::status(target, error);
        const fs::perms rights = fs::exists(old) ? old.permissions()
                                                 : fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read;
        fs::permissions(temporary, rights, error);
        fs::rename(temporary, target, error);
        failed = static_cast<bool>(error);
    }
    if (failed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail(reason, path + " could not be written completely; the earlier file is unchanged.");
    }
    return false;
}

std::string LocateMinorPlanetFile(const std::string& name, const std::string& workingFolder,
                                  const std::string& programFolder)
{
    const fs::path given(name);
    if (given.is_absolute())
        return name;
    const fs::path inWorking = fs::absolute(fs::path(workingFolder) / given);
    std::error_code error;
    if (fs::is_regular_file(inWorking, error) || programFolder.empty())
        return inWorking.lexically_normal().string();
    const fs::path beside = fs::absolute(fs::path(programFolder) / given);
    if (fs::is_regular_file(beside, error))
        return beside.lexically_normal().string();
    return inWorking.lexically_normal().string();
}
