#include "shell/stations/stations.h"

#include "shell/frame/app_settings.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>

StationMap Stations;
std::string CurrentStationName;
std::string DefaultStationName;

StationRecord& CurrentStation()
{
    return Stations[CurrentStationName];
}

QString StationFilePath()
{
    return QDir(QString::fromStdString(WorkingFolder)).filePath(QStringLiteral("station.ini"));
}

QString StationBackupPath()
{
    return StationFilePath() + QStringLiteral(".bak");
}

namespace {

// The file's bytes as they are, beside it.
bool KeepBackup(QString* error)
{
    QFile file(StationFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return WriteFileReplacing(StationBackupPath(), bytes.toStdString(), error);
}

} // namespace

bool LoadStations(QString* error, std::vector<std::string>* skipped, QString* backupError)
{
    const std::optional<std::string> text = ReadTextFile(StationFilePath());
    if (!text) {
        DefaultStationName = std::string(ParisObservatoryName);
        CurrentStationName = DefaultStationName;
        Stations[DefaultStationName] = ParisObservatory();
        return SaveStations(error);
    }
    StationFileContents contents = ParseStationFile(*text);
    if (!contents.skippedSections.empty()) {
        QString backupFailure;
        if (!KeepBackup(&backupFailure) && backupError)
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
    return true;
}

bool SaveStations(QString* error)
{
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
