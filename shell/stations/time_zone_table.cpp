#include "shell/stations/time_zone_table.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

int OffsetMinutesOn(const QTimeZone& zone, int year, int month)
{
    return zone.offsetFromUtc(QDateTime(QDate(year, month, 15), QTime(12, 0), Qt::UTC)) / 60;
}

std::string ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

std::vector<TimeZoneRow> BuildTimeZoneTable(std::string_view zoneTab, std::string_view iso3166Tab,
                                            int year)
{
    std::map<std::string, std::string, std::less<>> countries;
    for (std::string_view line : Lines(iso3166Tab)) {
        const auto fields = Fields(line);
        if (fields.size() >= 2)
            countries.emplace(std::string(fields[0]), std::string(fields[1]));
    }
    std::vector<TimeZoneRow> rows;
    for (std::string_view line : Lines(zoneTab)) {
        const auto fields = Fields(line);
        if (fields.size() < 3)
            continue;
        const QByteArray id = QByteArray(fields[2].data(), static_cast<qsizetype>(fields[2].size()));
        if (!QTimeZone::isTimeZoneIdAvailable(id))
            continue;
        const auto country = countries.find(fields[0]);
        TimeZoneRow row;
        row.name = country == countries.end() ? std::string(fields[0]) : country->second;
        if (fields.size() >= 4 && !fields[3].empty())
            row.name += ", " + std::string(fields[3]);
        row.zone = std::string(fields[2]);
        const QTimeZone zone(id);
        const int january = OffsetMinutesOn(zone, year, 1);
        const int july = OffsetMinutesOn(zone, year, 7);
        row.standardOffset = std::min(january, july);
        row.daylightOffset = std::max(january, july);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TimeZoneRow& a, const TimeZoneRow& b) { return a.name < b.name; });
    return rows;
}

std::vector<TimeZoneRow> TimeZoneTable(int year, const QString& folder)
{
    const std::string zoneTab = ReadAll(folder + QStringLiteral("/zone.tab"));
    const std::string iso3166 = ReadAll(folder + QStringLiteral("/iso3166.tab"));
    if (zoneTab.empty())
        return {};
    return BuildTimeZoneTable(zoneTab, iso3166, year);
}

std::string ZoneOffsetText(int minutes)
{
    char text[24];
    std::snprintf(text, sizeof text, "%c%d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
    return text;
}

void ApplyZoneHint(const TimeZoneRow& row, WhereFields& fields)
{
    fields.offsetText = ZoneOffsetText(row.standardOffset);
    fields.biasText = HourMinuteText(row.daylightOffset - row.standardOffset);
}
