#include "shell/stations/system_zone.h"

#include "core/time/calendar.h"
#include "core/time/clock.h"
#include "core/time/daylight_saving.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

int OffsetMinutesOn(const QTimeZone& zone, int year, int month)
{
    const QDateTime noon(QDate(year, month, 15), QTime(12, 0), Qt::UTC);
    return zone.offsetFromUtc(noon) / 60;
}

// The local clock of the offset before the switch at `utc`, as a date and
// time without a zone of its own.
QDateTime LocalClockBefore(const QDateTime& utc, int offsetBeforeMinutes)
{
    return utc.toUTC().addSecs(offsetBeforeMinutes * 60);
}

// The switch dated by the weekday of the month it falls on (week 5 when it
// is the last one) at the local clock time.
DstRule SwitchRule(const QDateTime& local)
{
    const QDate date = local.date();
    DstRule rule;
    rule.month = date.month();
    rule.week = date.day() + 7 > date.daysInMonth() ? 5 : (date.day() - 1) / 7 + 1;
    rule.weekday = date.dayOfWeek() % 7 + 1;
    rule.hour = local.time().hour();
    rule.minute = local.time().minute();
    return rule;
}

// Every rule that dates a switch at the local clock time `local`: its
// weekday as the nth of the month and, in the month's last week, as the
// last one; at 0:00 also the weekday before at 24:00. SwitchRule's form
// comes first.
std::vector<DstRule> SwitchRuleForms(const QDateTime& local)
{
    std::vector<DstRule> forms;
    auto addForms = [&forms](DstRule rule, int day) {
        forms.push_back(rule);
        if (rule.week == 5 && day <= 28) {
            rule.week = (day - 1) / 7 + 1;
            forms.push_back(rule);
        }
    };
    addForms(SwitchRule(local), local.date().day());
    if (local.time() == QTime(0, 0)) {
        const QDateTime dayBefore = local.addDays(-1);
        DstRule rule = SwitchRule(dayBefore);
        rule.hour = 24;
        addForms(rule, dayBefore.date().day());
    }
    return forms;
}

// A year's daylight-saving switches: the local clock before each (the
// standard clock before the switch into daylight time, the daylight clock
// before the switch back).
struct YearSwitches {
    int standardOffset = 0;
    int daylightOffset = 0;
    QDateTime intoDaylight;
    QDateTime intoStandard;
};

int OffsetMinutesAt(const QTimeZone& zone, const QDateTime& utc)
{
    return zone.offsetFromUtc(utc) / 60;
}

// The first second after `before` (whose offset is `offsetBefore`) at which
// the offset differs, given that it differs at `after`.
QDateTime ChangeBetween(const QTimeZone& zone, QDateTime before, QDateTime after, int offsetBefore)
{
    while (before.secsTo(after) > 1) {
        const QDateTime middle = before.addSecs(before.secsTo(after) / 2);
        if (OffsetMinutesAt(zone, middle) == offsetBefore)
            before = middle;
        else
            after = middle;
    }
    return after;
}

// The year's first switch into daylight time and first one back; nothing
// when the zone keeps one offset or changes it for good that year. The
// offsets are read day by day and each change narrowed to its second (the
// zone's list of transitions is not used: Qt's misses the switches of
// 2038 in some southern zones).
std::optional<YearSwitches> SwitchesInYear(const QTimeZone& zone, int year)
{
    const int january = OffsetMinutesOn(zone, year, 1);
    const int july = OffsetMinutesOn(zone, year, 7);
    if (january == july)
        return std::nullopt;
    YearSwitches switches;
    switches.standardOffset = std::min(january, july);
    switches.daylightOffset = std::max(january, july);
    const QDateTime end(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    QDateTime day(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    int before = OffsetMinutesAt(zone, day.addSecs(-1));
    if (OffsetMinutesAt(zone, day) != before)
        day = day.addSecs(-1);
    while (day < end) {
        const QDateTime next = day.addDays(1);
        const int offset = OffsetMinutesAt(zone, next);
        if (offset != before) {
            const QDateTime change = ChangeBetween(zone, day, next, before);
            const int after = OffsetMinutesAt(zone, change);
            if (after == switches.daylightOffset && !switches.intoDaylight.isValid())
                switches.intoDaylight = LocalClockBefore(change, before);
            else if (after == switches.standardOffset && !switches.intoStandard.isValid())
                switches.intoStandard = LocalClockBefore(change, before);
            before = after;
            day = change;
            continue;
        }
        day = next;
    }
    if (!switches.intoDaylight.isValid() || !switches.intoStandard.isValid())
        return std::nullopt;
    return switches;
}

// Whether the rule, read as the computing core reads it, falls on the local
// clock time `local` in that time's year.
bool RuleFallsOn(const DstRule& rule, const QDateTime& local)
{
    const QDate date = local.date();
    const Instant inYear = InstantFromCalendar(date.year(), 7, 1, 0, 0, 0, TimeScaleUT);
    const std::optional<Instant> moment = DaylightSwitch(inYear, rule);
    const Instant clock = InstantFromCalendar(date.year(), date.month(), date.day(), local.time().hour(),
                                              local.time().minute(), 0, TimeScaleUT);
    return moment && moment->value == clock.value;
}

// Of the forms of the first year's switch, the first that dates the
// switches of every year; the first year's own form when none does.
DstRule LastingForm(const std::vector<QDateTime>& localSwitches)
{
    const std::vector<DstRule> forms = SwitchRuleForms(localSwitches.front());
    for (const DstRule& form : forms) {
        const bool everyYear =
            std::all_of(localSwitches.begin(), localSwitches.end(),
                        [&form](const QDateTime& local) { return RuleFallsOn(form, local); });
        if (everyYear)
            return form;
    }
    return forms.front();
}

class SystemZoneRulesSource : public ZoneRulesSource {
public:
    ZoneRules systemZone() const override { return LastingZoneRules(QTimeZone::systemTimeZone(), year()); }
    int year() const override
    {
        const qint64 ms = TheClock().MicrosecondsSinceUnixEpoch() / 1000;
        return QDateTime::fromMSecsSinceEpoch(ms).date().year();
    }
};

ZoneRulesSource* InstalledSource = nullptr;

} // namespace

namespace {

// The year's rules from its switches (SwitchesInYear).
ZoneRules RulesOfYear(const QTimeZone& zone, int year, const std::optional<YearSwitches>& switches)
{
    ZoneRules rules;
    if (!switches) {
        // One offset all year, or a change of offset for good: no daylight
        // saving, the offset the year ends with.
        const int january = OffsetMinutesOn(zone, year, 1);
        if (january == OffsetMinutesOn(zone, year, 7)) {
            rules.standardOffset = january;
            return rules;
        }
        const QDateTime end(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
        rules.standardOffset = OffsetMinutesAt(zone, end.addSecs(-1));
        return rules;
    }
    rules.standardOffset = switches->standardOffset;
    rules.daylightBias = switches->daylightOffset - switches->standardOffset;
    rules.toDaylight = SwitchRule(switches->intoDaylight);
    rules.toStandard = SwitchRule(switches->intoStandard);
    return rules;
}

} // namespace

ZoneRules ZoneRulesInYear(const QTimeZone& zone, int year)
{
    return RulesOfYear(zone, year, SwitchesInYear(zone, year));
}

ZoneRules LastingZoneRules(const QTimeZone& zone, int year, int years)
{
    const std::optional<YearSwitches> first = SwitchesInYear(zone, year);
    ZoneRules rules = RulesOfYear(zone, year, first);
    if (!first)
        return rules;
    std::vector<QDateTime> intoDaylight {first->intoDaylight};
    std::vector<QDateTime> intoStandard {first->intoStandard};
    for (int later = year + 1; later < year + years; ++later) {
        const std::optional<YearSwitches> switches = SwitchesInYear(zone, later);
        // A year of other offsets (or none) is one that no rule of these
        // offsets dates: the first year's own forms are taken.
        if (!switches || switches->standardOffset != first->standardOffset
            || switches->daylightOffset != first->daylightOffset)
            return rules;
        intoDaylight.push_back(switches->intoDaylight);
        intoStandard.push_back(switches->intoStandard);
    }
    rules.toDaylight = LastingForm(intoDaylight);
    rules.toStandard = LastingForm(intoStandard);
    return rules;
}

std::optional<ZoneRules> NamedZoneRules(const QByteArray& ianaId, int year)
{
    if (!QTimeZone::isTimeZoneIdAvailable(ianaId))
        return std::nullopt;
    return LastingZoneRules(QTimeZone(ianaId), year);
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
