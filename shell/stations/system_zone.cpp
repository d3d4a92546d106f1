#include "shell/stations/system_zone.h"

#include "core/time/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace {

int OffsetMinutesOn(const QTimeZone& zone, int year, int month)
{
    const QDateTime noon(QDate(year, month, 15), QTime(12, 0), Qt::UTC);
    return zone.offsetFromUtc(noon) / 60;
}

// The switch at `utc`, dated on the local clock of the offset before it.
DstRule SwitchRule(const QDateTime& utc, int offsetBeforeMinutes)
{
    const QDateTime local = utc.toUTC().addSecs(offsetBeforeMinutes * 60);
    const QDate date = local.date();
    DstRule rule;
    rule.month = date.month();
    rule.week = date.day() + 7 > date.daysInMonth() ? 5 : (date.day() - 1) / 7 + 1;
    rule.weekday = date.dayOfWeek() % 7 + 1;
    rule.hour = local.time().hour();
    rule.minute = local.time().minute();
    return rule;
}

class SystemZoneRulesSource : public ZoneRulesSource {
public:
    ZoneRules systemZone() const override { return ZoneRulesInYear(QTimeZone::systemTimeZone(), year()); }
    int year() const override
    {
        const qint64 ms = TheClock().MicrosecondsSinceUnixEpoch() / 1000;
        return QDateTime::fromMSecsSinceEpoch(ms).date().year();
    }
};

ZoneRulesSource* InstalledSource = nullptr;

} // namespace

ZoneRules ZoneRulesInYear(const QTimeZone& zone, int year)
{
    const int january = OffsetMinutesOn(zone, year, 1);
    const int july = OffsetMinutesOn(zone, year, 7);
    ZoneRules rules;
    rules.standardOffset = std::min(january, july);
    if (january == july)
        return rules;
    const int daylight = std::max(january, july);
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    bool intoDaylight = false;
    bool intoStandard = false;
    int before = zone.offsetFromUtc(from.addSecs(-1)) / 60;
    for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
        const int after = change.offsetFromUtc / 60;
        if (after == daylight && before != daylight && !intoDaylight) {
            rules.toDaylight = SwitchRule(change.atUtc, before);
            intoDaylight = true;
        } else if (after == rules.standardOffset && before != after && !intoStandard) {
            rules.toStandard = SwitchRule(change.atUtc, before);
            intoStandard = true;
        }
        before = after;
    }
    if (!intoDaylight || !intoStandard) {
        // The zone changed its offset for good this year: no daylight saving,
        // the offset it ends the year with.
        ZoneRules fixed;
        fixed.standardOffset = zone.offsetFromUtc(to.addSecs(-1)) / 60;
        return fixed;
    }
    rules.daylightBias = daylight - rules.standardOffset;
    return rules;
}

std::optional<ZoneRules> NamedZoneRules(const QByteArray& ianaId, int year)
{
    if (!QTimeZone::isTimeZoneIdAvailable(ianaId))
        return std::nullopt;
    return ZoneRulesInYear(QTimeZone(ianaId), year);
}

const ZoneRulesSource& ZoneSource()
{
    static const SystemZoneRulesSource system;
    if (InstalledSource)
        return *InstalledSource;
    return system;
}

ZoneRulesSource* InstallZoneRulesSource(ZoneRulesSource* source)
{
    ZoneRulesSource* previous = InstalledSource;
    InstalledSource = source;
    return previous;
}
