/*
 * Gives the TT Julian Date of each New Year and counts how many requested years a date has closed.
 */
#include "ephemeris/phenomena/new_year.h"

#include "core/time/calendar.h"
#include "core/time/julian_day.h"

double NewYearJdTT(int year)
{
    return InstantToJD(InstantFromCalendar(year, 1, 1, 0, 0, 0.0, TimeScaleTT));
}

int YearsEndedBy(int firstYear, int yearCount, double jd)
{
    int years = 0;
    // The count is capped at yearCount; a jd before the second New Year gives 0.
    while (years < yearCount && NewYearJdTT(firstYear + years + 1) <= jd)
        ++years;
    return years;
}
