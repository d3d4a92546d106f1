// Daylight-saving time of the current station.
#pragma once

#include "core/engine/station.h"
#include "core/time/time_types.h"

#include <optional>

// A rule names month 1..12, week 1..4 (or 5, the last) and weekday 1..7;
// any other rule never switches.
bool IsValidDstRule(const DstRule& rule);

// The moment the rule switches in the calendar year of t (the rule's clock
// time on its day, counted in t's scale); nothing for an invalid rule.
[[nodiscard]] std::optional<Instant> DaylightSwitch(Instant t, const DstRule& rule);

// The daylight shift of the current station at t: the start rule's bias
// strictly between the start and the end switch (for southern rules, where
// the end comes first in the year, before the end and after the start), 0
// otherwise, exactly at a switch, when the station keeps no daylight-saving
// time or when one of its rules is invalid.
Duration DaylightShift(Instant t);
