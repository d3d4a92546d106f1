#include "core/time/date_range.h"

#include "core/time/calendar.h"

#include <cmath>

double DatesEndJD()
{
    return static_cast<double>(DayNumber(1, LastDateYear + 1, 1)) - 0.5;
}

bool IsPastLastDate(Instant t)
{
    const std::int64_t end = (DayNumber(1, LastDateYear + 1, 1)) * MicrosecondsPerDay;
    return t.value >= end;
}

bool IsJulianDayOutsideDates(double jd)
{
    return !(jd >= 0.0 && jd < DatesEndJD());
}

bool YearsAreDatable(std::int64_t first, std::int64_t count)
{
    const std::int64_t last = first + (count < 1 ? 0 : count - 1);
    return first >= FirstDateYear && last <= LastDateYear;
}

std::string DateRangeRefusal(std::string_view field)
{
    return std::string(field) + ": only dates from -4712/01/01 (JD 0) to " + std::to_string(LastDateYear)
        + "/12/31 can be computed.";
}

std::string YearRangeRefusal(std::string_view field)
{
    return std::string(field) + ": only years from " + std::to_string(FirstDateYear) + " to "
        + std::to_string(LastDateYear) + " can be computed.";
}
