#include "shell/stations/zone_rules.h"

#include "shell/stations/where_fields.h"

void ApplySystemZoneRules(const ZoneRules& rules, WhereFields& fields)
{
    fields.startMonth = rules.toDaylight.month;
    fields.startWeekday = rules.toDaylight.weekday;
    fields.startWeek = rules.toDaylight.week;
    fields.startHourText = HourMinuteText(rules.toDaylight.hour * 60 + rules.toDaylight.minute);
    fields.endMonth = rules.toStandard.month;
    fields.endWeekday = rules.toStandard.weekday;
    fields.endWeek = rules.toStandard.week;
    fields.endHourText = HourMinuteText(rules.toStandard.hour * 60 + rules.toStandard.minute);
    fields.offsetText = HourMinuteText(rules.standardOffset);
    fields.biasText = HourMinuteText(rules.daylightBias);
    if (rules.daylightBias == 0) {
        fields.startWeekday = -1;
        fields.endWeekday = -1;
    }
    fields.daylightSaving = rules.daylightBias != 0 ? 1 : 0;
}

void ApplyPlaceZoneRules(const ZoneRules& rules, WhereFields& fields)
{
    if (rules.daylightBias == 0)
        return SetStandardZone(fields, HourMinuteText(rules.standardOffset));
    SetDaylightZone(fields, HourMinuteText(rules.standardOffset),
                    HourMinuteText(rules.toDaylight.hour * 60 + rules.toDaylight.minute),
                    HourMinuteText(rules.toStandard.hour * 60 + rules.toStandard.minute));
    fields.startMonth = rules.toDaylight.month;
    fields.startWeek = rules.toDaylight.week;
    fields.startWeekday = rules.toDaylight.weekday;
    fields.endMonth = rules.toStandard.month;
    fields.endWeek = rules.toStandard.week;
    fields.endWeekday = rules.toStandard.weekday;
    fields.biasText = HourMinuteText(rules.daylightBias);
}
