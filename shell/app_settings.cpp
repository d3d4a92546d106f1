#include "shell/app_settings.h"

#include "shell/stations.h"

#include "platform/profile_settings.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <string_view>

std::string WorkingFolder;
std::string DefaultMinorPlanetFilePath;
std::string StartDateText;
std::string JplFilePath;

int TimingsEnabled;
int HideSheetAfterRun;
int StartRule;
int CellFontHeight;
int StoredTemperature;
int StoredPressure;
int ShowUnitsSetting;

PreferencePair<int> IersModelPreference;
PreferencePair<int> GroupByName;
PreferencePair<int> LunarEclipseCorrection;
PreferencePair<int> SeparatorChar;
PreferencePair<int> DateOutputType;
PreferencePair<int> StepCount;
PreferencePair<int> CoordinateForm;
PreferencePair<int> DistanceUnit;
PreferencePair<int> RateDistanceUnit;
PreferencePair<int> RateTimeUnit;
PreferencePair<int> MouseDelay;
PreferencePair<int> KeyDelay;
PreferencePair<int> KeyMode;
PreferencePair<int> BallisticMode;
PreferencePair<int> CellTextColour;
PreferencePair<int> CellBackColour;
PreferencePair<int> LabelTextColour;
PreferencePair<int> LabelBackColour;

Margins PrintMargins;

const char* const SettingsGroup = "Kelvane8";

namespace {

const char* const DefaultMinorPlanetFile = "LargestAsteroids.bin";

// A whole-number setting: a single value (stored == nullptr) or a pair.
struct NumberSetting {
    const char* key;
    int defaultValue;
    int* current;
    int* stored;
    bool flag;  // any non-zero value reads as 1
};

// In the order they are read.
const std::array<NumberSetting, 29>& NumberSettings()
{
    static const std::array<NumberSetting, 29> settings = {{
        {"Timings", 1, &TimingsEnabled, nullptr, true},
        {"GridOn", 0, &HideSheetAfterRun, nullptr, false},
        {"IERS", 1, &IersModelPreference.current, &IersModelPreference.stored, true},
        {"DefBy", 0, &GroupByName.current, &GroupByName.stored, false},
        {"DefDanjon", 0, &LunarEclipseCorrection.current, &LunarEclipseCorrection.stored, false},
        {"DefChar", 9, &SeparatorChar.current, &SeparatorChar.stored, false},
        {"DefTin", 0, &StartRule, nullptr, false},
        {"DefTout", 1, &DateOutputType.current, &DateOutputType.stored, false},
        {"DefSteps", 10, &StepCount.current, &StepCount.stored, false},
        {"DefHeight", 18, &CellFontHeight, nullptr, false},
        {"DefAngle", 0, &CoordinateForm.current, &CoordinateForm.stored, false},
        {"DefDist", 0, &DistanceUnit.current, &DistanceUnit.stored, false},
        {"DefSpeed", 1, &RateDistanceUnit.current, &RateDistanceUnit.stored, false},
        {"DefSpeedBy", 1, &RateTimeUnit.current, &RateTimeUnit.stored, false},
        {"mouseDelay", 10, &MouseDelay.current, &MouseDelay.stored, false},
        {"keyDelay", 10, &KeyDelay.current, &KeyDelay.stored, false},
        {"keyMode", 10, &KeyMode.current, &KeyMode.stored, false},
        {"ballisticMode", 1, &BallisticMode.current, &BallisticMode.stored, false},
        {"Temp", 1500, &StoredTemperature, nullptr, false},
        {"Press", 101325, &StoredPressure, nullptr, false},
        {"LMargin", 25, &PrintMargins.left, nullptr, false},
        {"RMargin", 25, &PrintMargins.right, nullptr, false},
        {"TMargin", 25, &PrintMargins.top, nullptr, false},
        {"BMargin", 25, &PrintMargins.bottom, nullptr, false},
        {"ShowUnits", 1, &ShowUnitsSetting, nullptr, true},
        {"CellTxt", 0x000000, &CellTextColour.current, &CellTextColour.stored, false},
        {"CellBkg", 0xFFFFFF, &CellBackColour.current, &CellBackColour.stored, false},
        {"LabelTxt", 0xFFFFFF, &LabelTextColour.current, &LabelTextColour.stored, false},
        {"LabelBkg", 0x9B9B00, &LabelBackColour.current, &LabelBackColour.stored, false},
    }};
    return settings;
}

// The order of the writes at exit. The texts are written from their
// variables, the numbers from NumberSettings.
constexpr std::array<std::string_view, 33> WriteOrder = {
    "DefaultStation", "Timings", "GridOn", "IERS", "DefBy", "DefDanjon", "DefChar",
    "DefTin", "DefTout", "DefSteps", "DefHeight", "DefAngle", "DefDist", "DefSpeed",
    "DefSpeedBy", "ShowUnits", "CellTxt", "CellBkg", "LabelTxt", "LabelBkg", "Temp",
    "Press", "LMargin", "RMargin", "TMargin", "BMargin", "astero", "mouseDelay",
    "keyDelay", "keyMode", "ballisticMode", "DateStart", "JPLpath",
};

const QString Group()
{
    return QString::fromLatin1(SettingsGroup);
}

std::string ReadText(const ProfileSettings& profile, const char* key, const char* fallback)
{
    return profile.readString(Group(), QString::fromLatin1(key), QString::fromUtf8(fallback))
        .toStdString();
}

void WriteText(ProfileSettings& profile, std::string_view key, const std::string& value)
{
    profile.write(Group(), QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
                  QString::fromStdString(value));
}

void ReadWorkingFolder(ProfileSettings& profile)
{
    const std::string stored = ReadText(profile, "working", "");
    const QString current = QDir::currentPath();
    if (stored.empty()) {
        WorkingFolder = current.toStdString();
        WriteText(profile, "working", WorkingFolder);
        profile.flush();
        return;
    }
    // A folder that is gone (or another system's path) leaves the stored
    // value alone for a later run but cannot serve this one.
    const bool usable = QFileInfo(QString::fromStdString(stored)).isDir();
    WorkingFolder = usable ? stored : current.toStdString();
}

} // namespace

void ResetSettingsToDefaults()
{
    WorkingFolder.clear();
    DefaultStationName.clear();
    DefaultMinorPlanetFilePath = DefaultMinorPlanetFile;
    StartDateText.clear();
    JplFilePath.clear();
    for (const NumberSetting& setting : NumberSettings()) {
        *setting.current = setting.defaultValue;
        if (setting.stored)
            *setting.stored = setting.defaultValue;
    }
}

void ReadSettingsBeforeStations(ProfileSettings& profile)
{
    ReadWorkingFolder(profile);
    DefaultStationName = ReadText(profile, "DefaultStation", "");
}

void ReadSettingsAfterStations(ProfileSettings& profile)
{
    DefaultMinorPlanetFilePath = ReadText(profile, "astero", DefaultMinorPlanetFile);
    StartDateText = ReadText(profile, "DateStart", "");
    JplFilePath = ReadText(profile, "JPLpath", "");
    for (const NumberSetting& setting : NumberSettings()) {
        int value = profile.readInt(Group(), QString::fromLatin1(setting.key), setting.defaultValue);
        if (setting.flag && value != 0)
            value = 1;
        *setting.current = value;
        if (setting.stored)
            *setting.stored = value;
    }
}

void WriteSettings(ProfileSettings& profile)
{
    for (std::string_view key : WriteOrder) {
        if (key == "DefaultStation") {
            WriteText(profile, key, DefaultStationName);
        } else if (key == "astero") {
            WriteText(profile, key, DefaultMinorPlanetFilePath);
        } else if (key == "DateStart") {
            WriteText(profile, key, StartDateText);
        } else if (key == "JPLpath") {
            WriteText(profile, key, JplFilePath);
        } else {
            for (const NumberSetting& setting : NumberSettings()) {
                if (key == setting.key) {
                    profile.writeInt(Group(), QString::fromLatin1(setting.key),
                                     setting.stored ? *setting.stored : *setting.current);
                    break;
                }
            }
        }
    }
}
