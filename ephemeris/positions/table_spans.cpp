#include "ephemeris/positions/table_spans.h"

#include "ephemeris/phenomena/new_year.h"
#include "ephemeris/phenomena/seasons.h"
#include "ephemeris/risings/rise_set_sheet.h"

#include "core/bodies/body_id.h"
#include "core/time/time_scales.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The year `years` after `year`, at most the last year an int holds.
int YearsLater(int year, int years)
{
    const std::int64_t later = std::int64_t {year} + std::max(years, 1);
    return static_cast<int>(std::min<std::int64_t>(later, std::numeric_limits<int>::max()));
}

JdSpan YearsSpan(int firstYear, int years)
{
    return {NewYearJdTT(firstYear), NewYearJdTT(YearsLater(firstYear, years))};
}

// From one month before the first date (the first event row may begin
// there) to `rows` months after it.
JdSpan MonthsSpan(const std::vector<Instant>& dates, int rows, double monthDays)
{
    const double first = InstantToTTJD(dates.front());
    return {first - monthDays, first + std::max(rows, 1) * monthDays};
}

// Meeus, Astronomical Algorithms, ch. 50 and 52: the anomalistic month
// (the longest of the orbital events' months) and the tropical month.
constexpr double AnomalisticMonthDays = 27.554550;
constexpr double TropicalMonthDays = 27.321582;

} // namespace

std::optional<JdSpan> PhenomenaSpan(const PhenomenaRequest& request)
{
    if (request.centre == PhenomenaCentre::Geocentric)
        return YearsSpan(request.fromYear, request.years);
    // The heliocentric table's reach is that of its search
    // (FindHeliocentricPassages); Neptune's and Pluto's are built in.
    return std::nullopt;
}

std::optional<JdSpan> PlanetButtonSpan(PlanetButton button, const PlanetButtonRequest& request, int rows)
{
    switch (button) {
    case PlanetButton::Seasons:
        if (request.dates.empty())
            return std::nullopt;
        return YearsSpan(CalendarYearTT(request.dates.front()), rows);
    case PlanetButton::MoonPhases:
        return YearsSpan(request.moonFromYear, request.moonYears);
    case PlanetButton::MoonOrbitalEvents:
        if (request.dates.empty())
            return std::nullopt;
        return MonthsSpan(request.dates, rows, AnomalisticMonthDays);
    case PlanetButton::MoonDeclination:
        if (request.dates.empty())
            return std::nullopt;
        return MonthsSpan(request.dates, rows, TropicalMonthDays);
    case PlanetButton::DawnDusk:
        return ZoneDaysSpan(request.dates);
    default:
        return std::nullopt;
    }
}

JdSpan EclipseSpan(double syzygyJdTT)
{
    return {syzygyJdTT - 1.0, syzygyJdTT + 1.0};
}

std::optional<JdSpan> GeneralEphemerisSpan(const EphemerisTableRequest& request)
{
    const bool usesTheory = TakesStateFromTheory(request.centre)
        || std::any_of(request.bodies.begin(), request.bodies.end(), TakesStateFromTheory);
    if (!usesTheory || request.dates.empty())
        return std::nullopt;
    JdSpan span {InstantToTTJD(request.dates.front()), InstantToTTJD(request.dates.front())};
    for (const Instant& date : request.dates) {
        span.first = std::min(span.first, InstantToTTJD(date));
        span.last = std::max(span.last, InstantToTTJD(date));
    }
    return span;
}
