#include "ephemeris/phenomena/new_year.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"

double NewYearJdTT(int year)
{
    return InstantToJD(InstantFromCalendar(year, 1, 1, 0, 0, 0.0, TimeScaleTT));
}
