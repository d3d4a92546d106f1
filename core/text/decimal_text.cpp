#include "core/text/decimal_text.h"

#include <charconv>
#include <climits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

int LeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string_view TrimRight(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

double LeadingNumber(std::string_view text)
{
    size_t length = 0;
    return LeadingNumber(text, length);
}

namespace {

std::from_chars_result ReadLeadingNumber(std::string_view text, double& value, size_t& length)
{
    length = 0;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t start = i;
    if (i < text.size() && text[i] == '+')
        ++start;  // from_chars takes a '-' but not a '+'
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc::invalid_argument)
        length = static_cast<size_t>(result.ptr - text.data());
    return result;
}

} // namespace

bool LeadingNumberOutOfRange(std::string_view text, size_t& length)
{
    double value = 0.0;
    return ReadLeadingNumber(text, value, length).ec == std::errc::result_out_of_range;
}

double LeadingNumber(std::string_view text, size_t& length)
{
    double value = 0.0;
    const auto result = ReadLeadingNumber(text, value, length);
    return result.ec == std::errc() ? value : 0.0;
}
