// Everything about time values in one include: the types, Julian days,
// calendar dates, arithmetic on Instants, time scales and daylight saving.
#pragma once

#include "core/time/calendar.h"
#include "core/time/daylight_saving.h"
#include "core/time/instant_arithmetic.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "core/time/time_types.h"
