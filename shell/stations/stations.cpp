#include "shell/stations/stations.h"

#include "shell/frame/app_settings.h"
#include "shell/stations/station_text.h"

#include "platform/bounded_file.h"
#include "platform/file_name_text.h"
#include "platform/text_file.h"

#include <QDir>

#include <filesystem>

StationMap Stations;
std::string CurrentStationName;
std::string DefaultStationName;

StationRecord& CurrentStation()
{
    // An unknown name gets an empty record (kept and written at exit) whose
    // angles are derived like any other's: latitude 0 with cos 1.
    const auto [found, inserted] = Stations.try_emplace(CurrentStationName);
    if (inserted)
        ComputeStationAngles(found->second);
    return found->second;
}

QString StationFilePath()
{
    return QDir(FileNameText(WorkingFolder)).filePath(QStringLiteral("station.ini"));
}

QString StationBackupPath()
{
    return StationFilePath() + QStringLiteral(".bak");
}

namespace {

// Why the last LoadStations could not read the station.ini that is there.
QString UnreadFileRefusal;

// The file's bytes as they are, beside it.
FileResult KeepBackup(QString* error)
{
    std::string refusal;
    const std::optional<std::string> bytes =
        ReadRegularFile(FileNameBytes(StationFilePath()), LargestStationFile, &refusal);
    if (!bytes) {
        if (error)
            *error = FileNameText(refusal);
        return FileResult::Failed;
    }
    return WriteFileReplacing(StationBackupPath(), *bytes, error);
}

} // namespace

FileResult LoadStations(QString* error, std::vector<std::string>* skipped, QString* backupError)
{
    UnreadFileRefusal.clear();
    QString refusal;
    const std::optional<std::string> text = ReadTextFile(StationFilePath(), LargestStationFile, &refusal);
    if (!text) {
        DefaultStationName = std::string(ParisObservatoryName);
        CurrentStationName = DefaultStationName;
        Stations[DefaultStationName] = ParisObservatory();
        // A file that is there but cannot be read holds the user's stations
        // all the same: it is not taken for a missing one and replaced.
        std::error_code unknown;
        if (std::filesystem::exists(FileNameBytes(StationFilePath()), unknown)) {
            UnreadFileRefusal = refusal;
            return FileResult::Done;
        }
        return SaveStations(error);
    }
    StationFileContents contents = ParseStationFile(*text);
    if (!contents.skippedSections.empty()) {
        QString backupFailure;
        if (KeepBackup(&backupFailure) == FileResult::Failed && backupError)
            *backupError = backupFailure;
        if (skipped)
            *skipped = contents.skippedSections;
    }
    if (contents.defaultStationName)
        DefaultStationName = *contents.defaultStationName;
    // Without a "[default__]" section the default name from the settings holds.
    CurrentStationName = DefaultStationName;
    for (auto& [name, station] : contents.stations)
        Stations[name] = std::move(station);
    return FileResult::Done;
}

QString UnreadStationFileRefusal()
{
    return UnreadFileRefusal;
}

FileResult SaveStations(QString* error)
{
    if (!UnreadFileRefusal.isEmpty()) {
        if (error)
            *error = UnreadAtStartText(StationFilePath());
        return FileResult::Failed;
    }
    return WriteFileReplacing(StationFilePath(), StationFileText(DefaultStationName, Stations), error);
}

namespace {

// The station named CurrentStationName, looked up without inserting one.
class NamedStationProvider : public CurrentStationProvider {
public:
    const StationRecord* Current() const override
    {
        const auto found = Stations.find(CurrentStationName);
        return found == Stations.end() ? nullptr : &found->second;
    }
};

} // namespace

void InstallCurrentStationForCore()
{
    static const NamedStationProvider named;
    InstallCurrentStationProvider(&named);
}
