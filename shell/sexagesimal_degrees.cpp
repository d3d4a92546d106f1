#include "shell/sexagesimal_degrees.h"

#include <cstdint>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits at `pos`, leaving `pos` after it.
std::int64_t ReadDigits(std::string_view text, size_t& pos)
{
    std::int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (value < 1'000'000'000)
            value = value * 10 + (text[pos] - '0');
    }
    return value;
}

void SkipNonDigits(std::string_view text, size_t& pos)
{
    while (pos < text.size() && !IsDigit(text[pos]))
        ++pos;
}

} // namespace

double SexagesimalDegrees(std::string_view text)
{
    int sign = 1;
    if (const size_t minus = text.find('-'); minus != std::string_view::npos) {
        sign = -1;
        text = text.substr(minus + 1);
    }
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '+'))
        ++pos;
    std::int64_t fields[3] = {0, 0, 0};
    int fieldsRead = 0;
    for (int f = 0; f < 3 && pos < text.size(); ++f) {
        if (f > 0) {
            SkipNonDigits(text, pos);
            if (pos >= text.size())
                break;
        }
        fields[f] = ReadDigits(text, pos);
        fieldsRead = f + 1;
    }
    std::int64_t micro = 0;
    const size_t point = fieldsRead == 3 ? text.find('.', pos) : std::string_view::npos;
    if (point != std::string_view::npos) {
        std::int64_t scale = 100'000;
        for (size_t i = point + 1; i < text.size() && IsDigit(text[i]) && scale > 0; ++i) {
            micro += (text[i] - '0') * scale;
            scale /= 10;
        }
    }
    const std::int64_t count = ((fields[0] * 60 + fields[1]) * 60 + fields[2]) * 1'000'000 + micro;
    return sign * static_cast<double>(count) / 3.6e9;
}
