#include "minorplanets/file/minor_planet_load.h"

#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/replacing_file.h"

#include "core/engine/notify.h"

#include "platform/bounded_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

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

// Where a write to `path` lands: a link anywhere on the way, the file's
// own included (one that leads to no file yet too), can lead it into
// another folder. As the path stands when the links cannot be read.
fs::path WriteLandsAt(const fs::path& path)
{
    // The system's own limit of links followed in one path.
    constexpr int MostLinks = 40;
    fs::path lands = path;
    for (int links = 0; links <= MostLinks; ++links) {
        std::error_code error;
        const fs::path resolved = fs::weakly_canonical(lands, error);
        if (error)
            return lands;
        // The file's own link, when what it leads to does not exist.
        if (!fs::is_symlink(fs::symlink_status(resolved, error)))
            return resolved;
        const fs::path target = fs::read_symlink(resolved, error);
        if (error)
            return resolved;
        lands = target.is_absolute() ? target : resolved.parent_path() / target;
    }
    return lands;
}

} // namespace

bool LoadMinorPlanetFile(MinorPlanetSet& set, const std::string& path)
{
    BoundedFileStream file(path, LargestMinorPlanetFile);
    if (!file.IsOpen()) {
        TellBadFile(file.Refusal());
        return true;
    }
    std::string reason;
    if (ReadMinorPlanetFile(set, file, &reason)) {
        TellBadFile(path + ": " + reason + (reason.ends_with('.') ? "" : "."));
        return true;
    }
    MinorPlanetCount = static_cast<int>(set.records.size());
    return false;
}

bool SaveMinorPlanetFile(const std::string& path, const MinorPlanetSet& set, std::string* reason)
{
    std::string unreadable;
    if (CheckMinorPlanetSet(set, &unreadable))
        return Fail(reason, "The set would not load again (" + unreadable + "); " + path + " is left as it was.");
    // A read-only target is refused by the replacing write itself.
    ReplacingFile file;
    if (file.Open(path, reason))
        return true;
    if (WriteMinorPlanetFile(file.Stream(), set)) {
        file.Abandon();
        return Fail(reason, file.FailureMessage());
    }
    return file.Commit(reason);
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

std::string MinorPlanetWritePath(const std::string& path, const std::string& workingFolder,
                                 const std::string& programFolder)
{
    if (path.empty() || programFolder.empty() || workingFolder.empty())
        return path;
    const auto sameFolder = [](const fs::path& one, const fs::path& other) {
        std::error_code error;
        return fs::equivalent(one, other, error) && !error;
    };
    const fs::path given = fs::absolute(fs::path(path));
    const fs::path working = fs::absolute(fs::path(workingFolder));
    if (!sameFolder(WriteLandsAt(given).parent_path(), programFolder) || sameFolder(working, programFolder))
        return path;
    const fs::path name = given.filename();
    fs::path copy = working / name;
    // A link of that name, even one that leads nowhere yet, is taken too:
    // the write would go where it leads.
    const auto taken = [](const fs::path& entry) {
        std::error_code error;
        return fs::exists(fs::symlink_status(entry, error));
    };
    for (int n = 1; taken(copy); ++n)
        copy = working / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    return copy.lexically_normal().string();
}
