#include "shell/frame/app_settings.h"

#include "shell/stations/stations.h"

#include "core/engine/iers_model.h"
#include "core/text/show_units.h"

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

int StoredIersModelFlag;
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

// A whole-number setting: `load` gives it the value read at start (both
// values of a pair), `exitValue` is what is written at exit (a pair's
// stored value).
struct NumberSetting {
    const char* key;
    int defaultValue;
    void (*load)(int value);
    int (*exitValue)();
    bool flag;  // any non-zero value reads as 1
};

template <PreferencePair<int>* Pair>
constexpr NumberSetting PairSetting(const char* key, int defaultValue)
{
    return {key, defaultValue, [](int value) { Pair->load(value); },
            [] { return Pair->stored; }, false};
}

template <int* Single>
constexpr NumberSetting SingleSetting(const char* key, int defaultValue, bool flag = false)
{
    return {key, defaultValue, [](int value) { *Single = value; }, [] { return *Single; }, flag};
}

// The unit separators are the computing core's flag.
constexpr NumberSetting ShowUnitsSetting()
{
    return {"ShowUnits", 1, [](int value) { ShowUnitsFlag = value != 0; },
            [] { return ShowUnitsFlag ? 1 : 0; }, true};
}

// The IERS choice is the computing core's flag; its stored value lives here.
constexpr NumberSetting IersSetting()
{
    return {"IERS", 1,
            [](int value) {
                IersModelFlag = static_cast<std::uint8_t>(value);
                StoredIersModelFlag = value;
            },
            [] { return StoredIersModelFlag; }, true};
}

// In the order they are read.
const std::array<NumberSetting, 29>& NumberSettings()
{
    static const std::array<NumberSetting, 29> settings = {{
        SingleSetting<&TimingsEnabled>("Timings", 1, true),
        SingleSetting<&HideSheetAfterRun>("GridOn", 0),
        IersSetting(),
        PairSetting<&GroupByName>("DefBy", 0),
        PairSetting<&LunarEclipseCorrection>("DefDanjon", 0),
        PairSetting<&SeparatorChar>("DefChar", 9),
        SingleSetting<&StartRule>("DefTin", 0),
        PairSetting<&DateOutputType>("DefTout", 1),
        PairSetting<&StepCount>("DefSteps", 10),
        SingleSetting<&CellFontHeight>("DefHeight", 18),
        PairSetting<&CoordinateForm>("DefAngle", 0),
        PairSetting<&DistanceUnit>("DefDist", 0),
        PairSetting<&RateDistanceUnit>("DefSpeed", 1),
        PairSetting<&RateTimeUnit>("DefSpeedBy", 1),
        PairSetting<&MouseDelay>("mouseDelay", 10),
        PairSetting<&KeyDelay>("keyDelay", 10),
        PairSetting<&KeyMode>("keyMode", 10),
        PairSetting<&BallisticMode>("ballisticMode", 1),
        SingleSetting<&StoredTemperature>("Temp", 1500),
        SingleSetting<&StoredPressure>("Press", 101325),
        SingleSetting<&PrintMargins.left>("LMargin", 25),
        SingleSetting<&PrintMargins.right>("RMargin", 25),
        SingleSetting<&PrintMargins.top>("TMargin", 25),
        SingleSetting<&PrintMargins.bottom>("BMargin", 25),
        ShowUnitsSetting(),
        PairSetting<&CellTextColour>("CellTxt", 0x000000),
        PairSetting<&CellBackColour>("CellBkg", 0xFFFFFF),
        PairSetting<&LabelTextColour>("LabelTxt", 0xFFFFFF),
        PairSetting<&LabelBackColour>("LabelBkg", 0x9B9B00),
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
    for (const NumberSetting& setting : NumberSettings())
        setting.load(setting.defaultValue);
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
        setting.load(value);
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
                                     setting.exitValue());
                    break;
                }
            }
        }
    }
}
