// Fuzz harness of the date, angle and duration parsers: any text gives an
// answer (the sanitizer build checks that no step of the way is undefined),
// and a date is never before JD 0.
#include "tests/fuzz/fuzz_support.h"
#include "core/text/date_parse.h"
#include "core/text/sexagesimal_parse.h"
#include "core/text/time_text.h"

#include "core/time/julian_day.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const TimeScale scale : {TimeScaleTT, TimeScaleUT}) {
        const Instant t = ParseDate(scale, text);
        Check(t.value >= JD0Microseconds);
    }
    (void)ParseAngle(text);
    (void)ParseSexagesimal(text);
    (void)ParseSexagesimalLeadingSign(text);
    (void)ParseDuration(text);
    return 0;
}
