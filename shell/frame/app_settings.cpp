#include "shell/frame/app_settings.h"

#include "shell/stations/stations.h"

#include "core/engine/iers_model.h"
#include "core/text/show_units.h"

#include "platform/file_name_text.h"
#include "platform/profile_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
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

// A whole-number setting: one variable (`single`), a pair (`pair`) or one
// of the computing core's flags (`kind`). The value read at start goes to
// both values of a pair; a pair writes its stored value at exit.
enum class NumberKind { Single, Pair, ShowUnits, Iers };

struct NumberSetting {
    const char* key;
    int defaultValue;
    NumberKind kind;
    int* single = nullptr;
    PreferencePair<int>* pair = nullptr;
    bool flag = false;  // any non-zero value reads as 1
    // A stored value outside [lowest, highest] is held to it when read.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    void load(int value) const
    {
        switch (kind) {
        case NumberKind::Single:
            *single = value;
            break;
        case NumberKind::Pair:
            pair->load(value);
            break;
        case NumberKind::ShowUnits:
            ShowUnitsFlag = value != 0;
            break;
        case NumberKind::Iers:
            IersModelFlag = static_cast<std::uint8_t>(value);
            StoredIersModelFlag = value;
            break;
        }
    }

    int exitValue() const
    {
        switch (kind) {
        case NumberKind::Single:
            return *single;
        case NumberKind::Pair:
            return pair->stored;
        case NumberKind::ShowUnits:
            return ShowUnitsFlag ? 1 : 0;
        case NumberKind::Iers:
            return StoredIersModelFlag;
        }
        return 0;
    }
};

NumberSetting PairSetting(const char* key, int defaultValue, PreferencePair<int>& pair)
{
    return {key, defaultValue, NumberKind::Pair, nullptr, &pair};
}

NumberSetting SingleSetting(const char* key, int defaultValue, int& single, bool flag = false)
{
    return {key, defaultValue, NumberKind::Single, &single, nullptr, flag};
}

NumberSetting Bounded(NumberSetting setting, int lowest, int highest)
{
    setting.lowest = lowest;
    setting.highest = highest;
    return setting;
}

// In the order they are read.
const std::array<NumberSetting, 29>& NumberSettings()
{
    static const std::array<NumberSetting, 29> settings = {{
        SingleSetting("Timings", 1, TimingsEnabled, true),
        SingleSetting("GridOn", 0, HideSheetAfterRun),
        {"IERS", 1, NumberKind::Iers, nullptr, nullptr, true},
        PairSetting("DefBy", 0, GroupByName),
        PairSetting("DefDanjon", 0, LunarEclipseCorrection),
        PairSetting("DefChar", 9, SeparatorChar),
        SingleSetting("DefTin", 0, StartRule),
        PairSetting("DefTout", 1, DateOutputType),
        Bounded(PairSetting("DefSteps", 10, StepCount), std::numeric_limits<int>::min(),
                MaxStepCount),
        Bounded(SingleSetting("DefHeight", 18, CellFontHeight), MinStoredFontHeight,
                MaxStoredFontHeight),
        PairSetting("DefAngle", 0, CoordinateForm),
        PairSetting("DefDist", 0, DistanceUnit),
        PairSetting("DefSpeed", 1, RateDistanceUnit),
        PairSetting("DefSpeedBy", 1, RateTimeUnit),
        PairSetting("mouseDelay", 10, MouseDelay),
        PairSetting("keyDelay", 10, KeyDelay),
        PairSetting("keyMode", 10, KeyMode),
        PairSetting("ballisticMode", 1, BallisticMode),
        SingleSetting("Temp", 1500, StoredTemperature),
        SingleSetting("Press", 101325, StoredPressure),
        Bounded(SingleSetting("LMargin", 25, PrintMargins.left), 0, MaxPrintMargin),
        Bounded(SingleSetting("RMargin", 25, PrintMargins.right), 0, MaxPrintMargin),
        Bounded(SingleSetting("TMargin", 25, PrintMargins.top), 0, MaxPrintMargin),
        Bounded(SingleSetting("BMargin", 25, PrintMargins.bottom), 0, MaxPrintMargin),
        {"ShowUnits", 1, NumberKind::ShowUnits, nullptr, nullptr, true},
        PairSetting("CellTxt", 0x000000, CellTextColour),
        PairSetting("CellBkg", 0xFFFFFF, CellBackColour),
        PairSetting("LabelTxt", 0xFFFFFF, LabelTextColour),
        PairSetting("LabelBkg", 0x9B9B00, LabelBackColour),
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

// A setting that names a file or a folder: the bytes of its name, whether
// or not they are valid UTF-8 (see FileNameText), stored so that they read
// back as they were.
std::string ReadFileName(const ProfileSettings& profile, const char* key, const char* fallback)
{
    return FileNameBytes(profile.readString(Group(), QString::fromLatin1(key), QString::fromUtf8(fallback)));
}

void WriteFileName(ProfileSettings& profile, std::string_view key, const std::string& name)
{
    profile.write(Group(), QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
                  FileNameText(name));
}

// The folder the program was started in, as the bytes of its name.
std::string CurrentFolder()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string(".") : current.string();
}

void ReadWorkingFolder(ProfileSettings& profile)
{
    const std::string stored = ReadFileName(profile, "working", "");
    if (stored.empty()) {
        WorkingFolder = CurrentFolder();
        WriteFileName(profile, "working", WorkingFolder);
        (void)profile.flush();
        return;
    }
    // A folder that is gone (or another system's path) leaves the stored
    // value alone for a later run but cannot serve this one.
    std::error_code error;
    const bool usable = std::filesystem::is_directory(stored, error);
    WorkingFolder = usable ? stored : CurrentFolder();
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
    DefaultMinorPlanetFilePath = ReadFileName(profile, "astero", DefaultMinorPlanetFile);
    StartDateText = ReadText(profile, "DateStart", "");
    JplFilePath = ReadFileName(profile, "JPLpath", "");
    for (const NumberSetting& setting : NumberSettings()) {
        int value = profile.readInt(Group(), QString::fromLatin1(setting.key), setting.defaultValue);
        if (setting.flag && value != 0)
            value = 1;
        setting.load(std::clamp(value, setting.lowest, setting.highest));
    }
}

void WriteSettings(ProfileSettings& profile)
{
    for (std::string_view key : WriteOrder) {
        if (key == "DefaultStation") {
            WriteText(profile, key, DefaultStationName);
        } else if (key == "astero") {
            WriteFileName(profile, key, DefaultMinorPlanetFilePath);
        } else if (key == "DateStart") {
            WriteText(profile, key, StartDateText);
        } else if (key == "JPLpath") {
            WriteFileName(profile, key, JplFilePath);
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
