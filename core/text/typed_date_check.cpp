#include "core/text/typed_date_check.h"

#include "core/text/date_parse.h"
#include "core/text/decimal_text.h"
#include "core/text/text_helpers.h"
#include "core/time/date_range.h"

#include <cmath>

std::string JulianDayTextRefusal(std::string_view field, std::string_view text)
{
    size_t length = 0;
    const double jd = LeadingNumber(text, length);
    size_t outOfRangeLength = 0;
    const bool outOfRange = LeadingNumberOutOfRange(text, outOfRangeLength);
    if (length == 0 && !outOfRange)
        return {};
    if (outOfRange || !std::isfinite(jd)) {
        std::string_view number = text.substr(0, outOfRange ? outOfRangeLength : length);
        while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
            number.remove_prefix(1);
        return std::string(field) + ": \"" + std::string(number) + "\" is not a finite number.";
    }
    return IsJulianDayOutsideDates(jd) ? DateRangeRefusal(field) : std::string();
}

std::string DateTextRefusal(std::string_view field, std::string_view text, TimeScale scale)
{
    return IsPastLastDate(ParseDate(scale, text)) ? DateRangeRefusal(field) : std::string();
}

std::string DateOrJulianDayRefusal(std::string_view field, std::string_view text, TimeScale scale)
{
    return IsPlainNumberText(text) ? JulianDayTextRefusal(field, text) : DateTextRefusal(field, text, scale);
}
