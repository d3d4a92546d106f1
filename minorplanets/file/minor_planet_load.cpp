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
    if (!sameFolder(given.parent_path(), programFolder) || sameFolder(working, programFolder))
        return path;
    const fs::path name = given.filename();
    fs::path copy = working / name;
    std::error_code error;
    for (int n = 1; fs::exists(copy, error); ++n)
        copy = working / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    return copy.lexically_normal().string();
}
