// The program's settings: read once at start, written once at exit, in the
// settings file's group "Kelvane8". Most come in pairs (current, stored);
// the others are single values.
#pragma once

#include "shell/frame/preference_pair.h"

#include <string>

class ProfileSettings;

// Folder of station.ini. "working" in the settings; when that is empty the
// current folder is taken and written back at once; when it names no folder
// the current folder is used for the run.
extern std::string WorkingFolder;
extern std::string DefaultMinorPlanetFilePath;  // "astero"
extern std::string StartDateText;               // "DateStart"
extern std::string JplFilePath;                 // "JPLpath"

extern int TimingsEnabled;     // "Timings": processing-time footers
extern int HideSheetAfterRun;  // "GridOn": hide the selection frame after each computation
extern int StartRule;          // "DefTin": how "1-When" picks its start date
extern int CellFontHeight;     // "DefHeight": worksheet font height
extern int StoredTemperature;  // "Temp": refraction temperature, hundredths of a degree C
extern int StoredPressure;     // "Press": refraction pressure, hundredths of a hPa

// "ShowUnits" is the computing core's ShowUnitsFlag (core/show_units.h).
// "IERS": 1 IERS 1996, 0 IAU models. A pair whose current value is the
// computing core's IersModelFlag.
extern int StoredIersModelFlag;
extern PreferencePair<int> GroupByName;             // "DefBy"
extern PreferencePair<int> LunarEclipseCorrection;  // "DefDanjon"
extern PreferencePair<int> SeparatorChar;           // "DefChar": 9, ',' or ';'
extern PreferencePair<int> DateOutputType;          // "DefTout"
extern PreferencePair<int> StepCount;               // "DefSteps"
extern PreferencePair<int> CoordinateForm;          // "DefAngle"
extern PreferencePair<int> DistanceUnit;            // "DefDist"
extern PreferencePair<int> RateDistanceUnit;        // "DefSpeed"
extern PreferencePair<int> RateTimeUnit;            // "DefSpeedBy"
extern PreferencePair<int> MouseDelay;              // "mouseDelay"
extern PreferencePair<int> KeyDelay;                // "keyDelay"
extern PreferencePair<int> KeyMode;                 // "keyMode"
extern PreferencePair<int> BallisticMode;           // "ballisticMode"
// Colours are 0x00BBGGRR integers.
extern PreferencePair<int> CellTextColour;   // "CellTxt"
extern PreferencePair<int> CellBackColour;   // "CellBkg"
extern PreferencePair<int> LabelTextColour;  // "LabelTxt"
extern PreferencePair<int> LabelBackColour;  // "LabelBkg"

struct Margins {
    int left = 25;  // millimetres
    int right = 25;
    int top = 25;
    int bottom = 25;
};
extern Margins PrintMargins;  // "LMargin", "RMargin", "TMargin", "BMargin"

// The ranges stored values are held to when read: at most a million dates
// (the "1-When" page refuses more), the worksheet font heights the grid
// draws, margins that leave a page room to print.
inline constexpr int MaxStepCount = 1'000'000;
inline constexpr int MinStoredFontHeight = 6;
inline constexpr int MaxStoredFontHeight = 96;
inline constexpr int MaxPrintMargin = 80;  // millimetres

// The settings file's group of these values.
extern const char* const SettingsGroup;

// Every value above back to its default (what a first start reads).
void ResetSettingsToDefaults();

// Start-up, before the stations: "working" and "DefaultStation".
void ReadSettingsBeforeStations(ProfileSettings& profile);
// Start-up, after the stations: the remaining strings, then the numbers.
void ReadSettingsAfterStations(ProfileSettings& profile);
// Exit: every value but "working", pairs from their stored value.
void WriteSettings(ProfileSettings& profile);
