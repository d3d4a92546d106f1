#include "shell/stations/station_text.h"

#include "core/math/units.h"

#include "core/text/decimal_text.h"

#include "core/text/sexagesimal_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

void MoveHemisphereLetterToSign(std::string& text, char lower, char upper)
{
    std::string kept;
    bool found = false;
    for (char c : text) {
        if (c == lower || c == upper)
            found = true;
        else
            kept += c;
    }
    if (!found)
        return;
    const size_t first = kept.find_first_not_of(" \t");
    if (first == std::string::npos || kept[first] != '-')
        kept.insert(0, 1, '-');
    text = kept;
}

DstRule ParseRuleLine(std::string_view text)
{
    int values[6] = {0, 0, 0, 0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            const size_t comma = text.find(',', pos);
            if (comma == std::string_view::npos)
                break;
            pos = comma + 1;
        }
        values[i] = LeadingInt(text.substr(pos));
    }
    return DstRule{values[0], values[1], values[2], values[3], values[4], values[5]};
}

int ParseOffsetMinutes(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    long long minutes = 60LL * std::llabs(LeadingInt(text));
    if (const size_t mark = text.find_first_of(":."); mark != std::string_view::npos)
        minutes += std::llabs(LeadingInt(text.substr(mark + 1)));
    if (minutes > 1'000'000'000)
        minutes = 1'000'000'000;
    return static_cast<int>(negative ? -minutes : minutes);
}

std::string FormatOffsetMinutes(int minutes)
{
    const long long magnitude = std::llabs(static_cast<long long>(minutes));
    const long long mins = magnitude % 60;
    std::string text = minutes < 0 ? "-" : "";
    text += std::to_string(magnitude / 60);
    text += '.';
    if (mins < 10)
        text += '0';
    text += std::to_string(mins);
    return text;
}

HourMinute ParseHourMinute(std::string_view text)
{
    HourMinute result;
    result.hour = LeadingInt(text);
    if (const size_t colon = text.find(':'); colon != std::string_view::npos)
        result.minute = LeadingInt(text.substr(colon + 1));
    return result;
}

namespace {

class HourMinuteReader {
public:
    explicit HourMinuteReader(std::string_view text) : text_(text) { }

    std::optional<int> minutes()
    {
        skipBlanks();
        bool negative = false;
        if (at('-') || at('+'))
            negative = text_[pos_++] == '-';
        const std::optional<int> hours = number(4);
        if (!hours)
            return std::nullopt;
        int minutes = 0;
        const size_t afterHours = pos_;
        skipBlanks();
        if (pos_ < text_.size()) {
            if (at(':') || at('.')) {
                ++pos_;
                skipBlanks();
            } else if (pos_ == afterHours) {
                return std::nullopt;
            }
            if (at('-'))
                ++pos_;
            const std::optional<int> part = number(2);
            if (!part || *part > 59)
                return std::nullopt;
            minutes = *part;
            skipBlanks();
            if (pos_ != text_.size())
                return std::nullopt;
        }
        const int total = *hours * 60 + minutes;
        return negative ? -total : total;
    }

private:
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool atDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    void skipBlanks()
    {
        while (at(' ') || at('\t'))
            ++pos_;
    }
    // A run of at most `most` digits; nothing when there is none or a
    // longer one.
    std::optional<int> number(int most)
    {
        int value = 0;
        int digits = 0;
        while (atDigit() && digits < most) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0 || atDigit())
            return std::nullopt;
        return value;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Empty when the text reads as minutes from `lowest` to `highest`; else
// the refusal. An empty text is 0 when `emptyIsZero`.
std::string HourMinuteRefusal(std::string_view text, int lowest, int highest, bool emptyIsZero,
                              const char* refusal)
{
    if (emptyIsZero && text.find_first_not_of(" \t") == std::string_view::npos)
        return {};
    const std::optional<int> minutes = ReadHourMinuteText(text);
    if (minutes && *minutes >= lowest && *minutes <= highest)
        return {};
    return refusal;
}

} // namespace

std::optional<int> ReadHourMinuteText(std::string_view text)
{
    return HourMinuteReader(text).minutes();
}

std::string OffsetRefusal(std::string_view offsetText)
{
    return HourMinuteRefusal(offsetText, -12 * 60, 14 * 60, false,
                             "The offset from GMT must be between -12:00 and +14:00.");
}

std::string BiasRefusal(std::string_view biasText)
{
    return HourMinuteRefusal(biasText, 0, 2 * 60, true, "The daylight bias must be between 0:00 and 2:00.");
}

std::string SwitchHourRefusal(std::string_view hourText)
{
    // 24:00 is the end of the switch's weekday (Santiago switches on the
    // first Saturday of April at 24:00).
    return HourMinuteRefusal(hourText, 0, 24 * 60, true,
                             "The hour of a daylight-saving switch must be between 0:00 and 24:00.");
}

void ComputeStationAngles(StationRecord& station)
{
    MoveHemisphereLetterToSign(station.latitudeText, 's', 'S');
    MoveHemisphereLetterToSign(station.longitudeText, 'w', 'W');
    station.latitudeDegrees = static_cast<double>(ParseAngle(station.latitudeText)) / 3.6e9;
    station.longitudeDegrees = static_cast<double>(ParseAngle(station.longitudeText)) / 3.6e9;
    const double radians = station.latitudeDegrees * RadiansPerDegree;
    station.sinLatitude = std::sin(radians);
    station.cosLatitude = std::cos(radians);
}

bool HoldsDigit(std::string_view text)
{
    return text.find_first_of("0123456789") != std::string_view::npos;
}

namespace {

// The degrees of a coordinate text, its hemisphere letters read as a sign;
// nothing when the text holds no digit (the angle reader would take it for
// 0).
std::optional<double> CoordinateDegrees(std::string_view coordinateText, char lower, char upper)
{
    if (!HoldsDigit(coordinateText))
        return std::nullopt;
    std::string text(coordinateText);
    MoveHemisphereLetterToSign(text, lower, upper);
    return static_cast<double>(ParseAngle(text)) / 3.6e9;
}

} // namespace

std::optional<double> LatitudeDegrees(std::string_view latitudeText)
{
    return CoordinateDegrees(latitudeText, 's', 'S');
}

std::string LatitudeRefusal(std::string_view latitudeText)
{
    const std::optional<double> degrees = LatitudeDegrees(latitudeText);
    if (degrees && std::fabs(*degrees) <= 90.0)
        return {};
    return "The latitude must be between 90\u00b0S and 90\u00b0N.";
}

std::string LongitudeRefusal(std::string_view longitudeText)
{
    const std::optional<double> degrees = CoordinateDegrees(longitudeText, 'w', 'W');
    if (degrees && std::fabs(*degrees) <= 180.0)
        return {};
    return "The longitude must be between 180\u00b0W and 180\u00b0E.";
}

namespace {

// The digits of a whole number with an optional sign and blanks around it,
// as the sign and the magnitude (capped just above the int range); nothing
// when the text is no such number. An empty text is 0.
std::optional<long long> WholeNumber(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c - '0'), 1LL << 40);
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<int> ReadAltitudeText(std::string_view text)
{
    const std::optional<long long> number = WholeNumber(text);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string AltitudeRangeRefusal(double metres)
{
    if (metres >= LowestAltitude && metres <= HighestAltitude)
        return {};
    return "The altitude must be between -500 m and 10000 m.";
}

std::string AltitudeRefusal(std::string_view altitudeText)
{
    const std::optional<long long> number = WholeNumber(altitudeText);
    if (!number)
        return "Please enter the altitude as a whole number of meters.";
    return AltitudeRangeRefusal(static_cast<double>(*number));
}

std::string StationNameRefusal(std::string_view name)
{
    if (name.find_first_not_of(" \t") == std::string_view::npos)
        return "A station needs a name.";
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "A station name cannot hold a line break.";
    if (name.find(']') != std::string_view::npos)
        return "A station name cannot hold the character ']'.";
    if (name.front() == ' ' || name.front() == '\t' || name.back() == ' ' || name.back() == '\t')
        return "A station name cannot begin or end with a blank.";
    if (name == "end" || name == "default__")
        return "\"" + std::string(name) + "\" is reserved in station.ini and cannot name a station.";
    return {};
}
