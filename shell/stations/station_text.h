// The text forms of station fields: daylight-saving rule lines, zone
// offsets, switch times, and the coordinates a station derives from its
// latitude and longitude texts.
#pragma once

#include "core/engine/station.h"

#include <optional>
#include <string>
#include <string_view>

// Six whole numbers separated by commas: month, week, weekday, hour, minute,
// bias. Missing values are 0.
DstRule ParseRuleLine(std::string_view text);

// A zone offset or a daylight bias in hours and minutes ("1.30", "1:30",
// "-3:30", "5:45") as minutes. A leading '-' makes the whole value negative:
// "-3:30" is -210 minutes. A second '-' before the minutes changes nothing.
int ParseOffsetMinutes(std::string_view text);

// The text ParseOffsetMinutes reads back to the same minutes: "-3.30" for
// -210, "5.45" for 345, "-0.30" for -30.
std::string FormatOffsetMinutes(int minutes);

struct HourMinute {
    int hour = 0;
    int minute = 0;
};

// "2" gives 2:00, "2:30" gives 2:30.
HourMinute ParseHourMinute(std::string_view text);

// The signed minutes of an hours-and-minutes text in a form the page shows
// or takes: the hours, then optionally ':', '.' or blanks and the minutes
// (0 to 59), with a leading sign for the whole value ("1.30", "-4.-30",
// "05:45", "+4:30", "02 00", "2"); a '-' before the minutes changes
// nothing. Nothing when the text holds no such number ("nan", "", "1e308",
// "1:75").
std::optional<int> ReadHourMinuteText(std::string_view text);

// Why an offset from GMT, a daylight bias or the hour of a daylight-saving
// switch cannot be taken: it holds no hours and minutes, or lies outside
// -12:00 to +14:00, 0:00 to 2:00, 0:00 to 24:00 (the end of the switch's
// weekday). Empty when it can. An
// empty bias or switch hour (as "Reset" leaves them) is 0:00.
std::string OffsetRefusal(std::string_view offsetText);
std::string BiasRefusal(std::string_view biasText);
std::string SwitchHourRefusal(std::string_view hourText);

// Removes every `lower` and `upper` letter ('s' and 'S' of a latitude, 'w'
// and 'W' of a longitude); when there was one, the text becomes negative (a
// leading '-', unless it already has one).
void MoveHemisphereLetterToSign(std::string& text, char lower, char upper);

// Derives latitudeDegrees, longitudeDegrees and the sine and cosine of the
// latitude from the texts. A latitude text holding 's' or 'S' (a longitude
// text holding 'w' or 'W') loses the letters and gains a leading '-', which
// the record keeps.
void ComputeStationAngles(StationRecord& station);

// Whether the text holds a decimal digit: a coordinate text without one
// ("nan", "north", "") names no place, though the angle reader takes it for
// 0.
bool HoldsDigit(std::string_view text);

// The degrees of a latitude text, north positive: 's' or 'S' anywhere in it
// makes it southern, as a leading '-' does ("45 S" and "-45" are -45).
// Nothing when it holds no digit.
std::optional<double> LatitudeDegrees(std::string_view latitudeText);

// Why a latitude text (north positive, or with 's' or 'S' for the south)
// names no latitude: it holds no digit, or lies beyond a pole. Empty when it
// is one.
std::string LatitudeRefusal(std::string_view latitudeText);
// The same for a longitude text (east positive, or with 'w' or 'W' for the
// west): no digit, or more than 180 degrees either way.
std::string LongitudeRefusal(std::string_view longitudeText);

// The lowest and highest ground an observer stands on, in metres (the
// shore of the Dead Sea is about -430 m).
inline constexpr double LowestAltitude = -500.0;
inline constexpr double HighestAltitude = 10000.0;

// The metres of an altitude text: a whole number, with an optional sign and
// blanks around it ("120", " -5 ", "+250"); an empty text is 0. Nothing when
// it is no such number ("abc", "1.5") or lies beyond an int.
std::optional<int> ReadAltitudeText(std::string_view text);

// Why an altitude cannot be taken: it lies outside LowestAltitude to
// HighestAltitude. Empty when it can.
std::string AltitudeRangeRefusal(double metres);
// Why an altitude text cannot be taken: it is no whole number of metres, or
// AltitudeRangeRefusal refuses it. Empty when it can.
std::string AltitudeRefusal(std::string_view altitudeText);

// Why a station cannot take this name, or an empty text when it can. Names
// that read back as something else from station.ini are refused: empty
// names, the file's keywords "end" and "default__", names with ']' or a line
// break, and names with blanks at either end.
std::string StationNameRefusal(std::string_view name);
