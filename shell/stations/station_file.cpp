#include "shell/stations/station_file.h"

#include "core/text/decimal_text.h"
#include "shell/stations/station_text.h"

#include <vector>

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The lines of the text, each cut at its first CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        if (const size_t cr = line.find('\r'); cr != std::string_view::npos)
            line = line.substr(0, cr);
        lines.push_back(line);
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    return lines;
}

class LineReader {
public:
    explicit LineReader(std::string_view text) : lines_(SplitLines(text)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line; an empty one past the end.
    std::string_view take() { return atEnd() ? std::string_view() : lines_[next_++]; }

private:
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

StationRecord ReadStationBody(LineReader& lines)
{
    StationRecord station;
    station.latitudeText = std::string(lines.take());
    station.longitudeText = std::string(lines.take());
    station.comment = std::string(lines.take());
    station.altitude = LeadingInt(lines.take());
    station.gmtOffset = LeadingInt(lines.take());
    station.daylightSaving = LeadingInt(lines.take());
    station.startRule = ParseRuleLine(lines.take());
    station.endRule = ParseRuleLine(lines.take());
    ComputeStationAngles(station);
    return station;
}

// Whether the section names a place: both coordinate texts hold a digit
// (a text without one would be read as 0). Both empty is the record the
// program writes for a name that named no station, which stands at 0, 0.
bool HasCoordinates(const StationRecord& station)
{
    if (station.latitudeText.empty() && station.longitudeText.empty())
        return true;
    return HoldsDigit(station.latitudeText) && HoldsDigit(station.longitudeText);
}

// Whether the daylight shift it keeps can be read: a negative bias (clocks
// put back for the season, as the tz database writes Dublin's winter) would
// make the daylight test take the hour the clocks show twice for the one
// they skip.
bool HasUsableBias(const StationRecord& station)
{
    return station.daylightSaving == 0 || station.startRule.bias >= 0;
}

std::string RuleText(const DstRule& rule, int bias)
{
    return std::to_string(rule.month) + ',' + std::to_string(rule.week) + ','
        + std::to_string(rule.weekday) + ',' + std::to_string(rule.hour) + ','
        + std::to_string(rule.minute) + ',' + std::to_string(bias);
}

void AppendLine(std::string& out, std::string_view line)
{
    out += line;
    out += LineEnd;
}

} // namespace

StationFileContents ParseStationFile(std::string_view text)
{
    StationFileContents contents;
    LineReader lines(text);
    while (!lines.atEnd()) {
        const std::string_view line = TrimRight(lines.take());
        if (line == "[end]")
            break;
        if (line == "[default__]") {
            // Trimmed as the section names are, so that it names one of them.
            contents.defaultStationName = std::string(TrimRight(lines.take()));
            continue;
        }
        if (line.empty() || line.front() != '[')
            continue;
        std::string_view name = line.substr(1);
        name = TrimRight(name.substr(0, name.find(']')));
        StationRecord station = ReadStationBody(lines);
        if (!StationNameRefusal(name).empty() || !HasCoordinates(station) || !HasUsableBias(station)) {
            contents.skippedSections.emplace_back(line);
            continue;
        }
        contents.stations[std::string(name)] = std::move(station);
    }
    return contents;
}

std::string StationFileText(const std::string& defaultStationName, const StationMap& stations)
{
    std::string out;
    AppendLine(out, "[default__]");
    AppendLine(out, defaultStationName);
    for (const auto& [name, station] : stations) {
        if (!StationNameRefusal(TrimRight(name)).empty())
            continue;
        AppendLine(out, "[" + std::string(TrimRight(name)) + "]");
        AppendLine(out, station.latitudeText);
        AppendLine(out, station.longitudeText);
        AppendLine(out, station.comment);
        AppendLine(out, std::to_string(station.altitude));
        AppendLine(out, std::to_string(station.gmtOffset));
        if (station.daylightSaving != 0) {
            AppendLine(out, "1");
            AppendLine(out, RuleText(station.startRule, station.startRule.bias));
            AppendLine(out, RuleText(station.endRule, 0));
        } else {
            AppendLine(out, "0");
            AppendLine(out, "0,0,0,0,0,0");
            AppendLine(out, "0,0,0,0,0,0");
        }
    }
    AppendLine(out, "[end]");
    return out;
}

StationRecord ParisObservatory()
{
    StationRecord paris;
    paris.latitudeText = "48\u00B050'11\"";
    paris.longitudeText = "02\u00B020'14\"";
    paris.comment = "France, Paris (75)";
    paris.altitude = 67;
    paris.gmtOffset = 60;
    paris.daylightSaving = 1;
    paris.startRule = DstRule{3, 5, 1, 2, 0, 60};
    paris.endRule = DstRule{10, 5, 1, 3, 0, 0};
    ComputeStationAngles(paris);
    return paris;
}
