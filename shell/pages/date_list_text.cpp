#include "shell/pages/date_list_text.h"

#include "core/text/decimal_text.h"

#include "core/text/number_text.h"
#include "core/time/date_range.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSeparatorOnly(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == ';';
}

// The '-' right before the digit at text[pos] is the number's sign when it
// starts the text or a line or follows a separator: "-0.50000" as a saved
// list writes a date before JD 0. Elsewhere ("2451545-2451546") it only
// separates.
bool MinusSignsNumberAt(std::string_view text, size_t pos)
{
    if (pos == 0 || text[pos - 1] != '-')
        return false;
    if (pos == 1)
        return true;
    const char before = text[pos - 2];
    return before == '\n' || IsSeparatorOnly(before);
}

} // namespace

ParsedDateList ParseDateList(std::string_view text, double frameDays)
{
    ParsedDateList result;
    int line = 1;
    bool lineHasDate = false;
    bool lineHasText = false;
    bool lineHasBadNumber = false;
    auto endLine = [&] {
        if ((lineHasText && !lineHasDate) || lineHasBadNumber)
            result.skippedLines.push_back(line);
        ++line;
        lineHasDate = false;
        lineHasText = false;
        lineHasBadNumber = false;
    };
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n') {
            endLine();
            ++pos;
            continue;
        }
        if (!IsDigit(c)) {
            if (!IsSeparatorOnly(c))
                lineHasText = true;
            ++pos;
            continue;
        }
        const size_t start = MinusSignsNumberAt(text, pos) ? pos - 1 : pos;
        size_t length = 0;
        const double x = LeadingNumber(text.substr(start), length);
        size_t rangeLength = 0;
        const bool outOfRange = LeadingNumberOutOfRange(text.substr(start), rangeLength);
        const size_t next = std::max(start + length, pos + 1);  // always past the digit
        if (outOfRange || !std::isfinite(x) || !std::isfinite(x - frameDays) || !std::isfinite(x + frameDays)) {
            lineHasBadNumber = true;  // "1e999": no date at all
            lineHasText = true;
            pos = next;
            continue;
        }
        if (frameDays == 0.0) {
            result.dates.push_back(FixedText(x, 5));
        } else {
            result.dates.push_back(FixedText(x - frameDays, 5));
            result.dates.push_back(FixedText(x, 5));
            result.dates.push_back(FixedText(x + frameDays, 5));
        }
        lineHasDate = true;
        lineHasText = true;
        pos = next;
    }
    if (lineHasText)
        endLine();
    return result;
}

std::string DateListRangeRefusal(const std::vector<std::string>& dates)
{
    const double end = DatesEndJD();
    for (size_t i = 0; i < dates.size(); ++i) {
        if (!(LeadingNumber(dates[i]) < end))
            return DateRangeRefusal("Date " + std::to_string(i + 1) + " of the list (JD " + dates[i] + ")");
    }
    return {};
}

std::string DateListText(const std::vector<std::string>& dates)
{
    std::string text;
    for (const std::string& date : dates) {
        text += date;
        text += "\r\n";
    }
    return text;
}
