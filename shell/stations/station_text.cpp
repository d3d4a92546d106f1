#include "shell/stations/station_text.h"

#include "core/math/units.h"

#include "core/text/decimal_text.h"

#include "core/text/sexagesimal_parse.h"

#include <cmath>
#include <cstdlib>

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

std::string LatitudeRefusal(std::string_view latitudeText)
{
    std::string text(latitudeText);
    MoveHemisphereLetterToSign(text, 's', 'S');
    const double degrees = static_cast<double>(ParseAngle(text)) / 3.6e9;
    if (std::fabs(degrees) <= 90.0)
        return {};
    return "The latitude must be between 90\u00b0S and 90\u00b0N.";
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
