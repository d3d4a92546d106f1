#include "ephemeris/positions/parse_jd_or_date.h"

#include "core/text/date_parse.h"
#include "core/text/text_helpers.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"

#include <charconv>
#include <cmath>

namespace {

double NumberOf(const std::string& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r' || text[last - 1] == '\n'))
        --last;
    if (first < last && text[first] == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + first, text.data() + last, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

} // namespace

double ParseJDOrDate(const std::string& text, int scaleIndex)
{
    const TimeScale scale = scaleIndex * 2;
    const Instant t = IsPlainNumberText(text) ? InstantFromJD(scale, NumberOf(text)) : InstantFromText(text, scale);
    return InstantToJD(ConvertToTT(t));
}
