// Everything about time values in one include: the types, Julian days,
// calendar dates, arithmetic on Instants, time scales and daylight saving.
#pragma once

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/instant_arithmetic.h"
#include "core/julian_day.h"
#include "core/time_scales.h"
#include "core/time_types.h"
