// Fuzz harness of the lists of dates. The first eight bytes are the frame
// in days (a double), the rest the list's text. Every date read is a finite
// number, and the saved text of the list reads back as the same list (also
// when a frame took dates below JD 0). The list is refused as dates when,
// and only when, one of them lies past the last date; otherwise every one
// of them is built, none past it.
#include "tests/fuzz/fuzz_support.h"
#include "shell/pages/date_list_text.h"
#include "shell/pages/when_dates.h"

#include "core/time/date_range.h"
#include "core/time/julian_day.h"

#include "core/text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double frame = 0.0;
    if (size >= sizeof frame) {
        std::memcpy(&frame, data, sizeof frame);
        data += sizeof frame;
        size -= sizeof frame;
    }
    if (!std::isfinite(frame))
        frame = 0.0;  // the dialog refuses such a frame
    const ParsedDateList parsed = ParseDateList(std::string_view(reinterpret_cast<const char*>(data), size), frame);
    for (const std::string& date : parsed.dates)
        Check(std::isfinite(LeadingNumber(date)));
    const ParsedDateList back = ParseDateList(DateListText(parsed.dates), 0.0);
    Check(back.dates == parsed.dates);
    Check(back.skippedLines.empty());

    if (parsed.dates.size() > static_cast<size_t>(MaxDateCount))
        return 0;
    DateSteps steps;
    steps.mode = StepsFromList;
    const DateListOutcome built = BuildDates(J2000Instant, steps, 1, parsed.dates);
    Check(built.refusal.empty() == DateListRangeRefusal(parsed.dates).empty());
    if (built) {
        Check(built.dates.size() == std::max<size_t>(parsed.dates.size(), 1));
        for (const Instant& t : built.dates)
            Check(!IsPastLastDate(t));
    }
    return 0;
}
