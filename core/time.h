// Everything about time values in one include: the types, Julian days,
// calendar dates and arithmetic on Instants.
#pragma once

#include "core/calendar.h"
#include "core/instant_arithmetic.h"
#include "core/julian_day.h"
#include "core/time_types.h"
