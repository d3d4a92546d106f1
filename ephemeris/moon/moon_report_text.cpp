#include "ephemeris/moon/moon_report_text.h"

#include "core/text/date_format.h"
#include "core/time/julian_day.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string PrintfText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

std::string JdDateText(const char* code, double jd)
{
    return FormatDate(code, InstantFromJD(TimeScaleTT, jd));
}

std::string JdExtraText(double jd)
{
    return PrintfText("%.7f", jd);
}
