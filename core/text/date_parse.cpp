#include "core/text/date_parse.h"

#include "core/time/calendar.h"
#include "core/text/number_text.h"
#include "core/math/saturating_math.h"
#include "core/text/sexagesimal_parse.h"
#include "core/text/time_text.h"

#include <algorithm>

Instant ParseDate(TimeScale scale, std::string_view text)
{
    int sign = 1;
    int month = 1;
    int day = 1;
    Duration timeOfDay = 0;

    std::size_t pos = 0;
    while (pos < text.size() && IsBlankSpace(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-')
            sign = -1;
        ++pos;
    }
    DigitRun run = ReadDigitRun(text, pos);
    const int year = run.value;

    pos = SkipNonDigits(text, run.end);
    if (pos < text.size()) {
        run = ReadDigitRun(text, pos);
        month = run.value;
        pos = SkipNonDigits(text, run.end);
        if (pos < text.size()) {
            run = ReadDigitRun(text, pos);
            day = run.value;
            if (run.end < text.size() && text[run.end] == '.') {
                timeOfDay = ScaledDecimalFraction(text, run.end, MicrosecondsPerDay);
            } else {
                pos = SkipNonDigits(text, run.end);
                // The time starts with a digit, so a '-' in it only
                // separates its fields.
                if (pos < text.size())
                    timeOfDay = DurationFromSexagesimal(ParseSexagesimalLeadingSign(text.substr(pos)));
            }
        }
    }

    Instant t;
    t.scale = scale;
    t.value = saturating::Add(saturating::Multiply(DayNumber(month, sign * year, day), MicrosecondsPerDay),
                              timeOfDay);
    t.value = std::max(t.value, JD0Microseconds);
    return t;
}
