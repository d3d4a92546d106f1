#include "core/text/sexagesimal_format.h"

#include "core/text/number_text.h"
#include "core/text/show_units.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

struct TextCode {
    std::string letters;   // "hms", "hm", ... with the first 'd' read as 'h'
    bool hasDecimals = false;
    int decimals = 0;
};

TextCode ReadTextCode(const char* code)
{
    std::string text = (code && *code) ? code : "hms";
    if (const auto d = text.find('d'); d != std::string::npos)
        text[d] = 'h';
    TextCode result;
    if (const auto point = text.find('.'); point != std::string::npos) {
        result.hasDecimals = true;
        result.decimals = DecimalsOfCode(std::string_view(text).substr(point + 1));
        text.erase(point);
    }
    result.letters = text;
    return result;
}

// True when x printed with the decimals reads at least limit.
bool PrintsAtLeast(double x, int decimals, double limit)
{
    const std::string text = FixedText(x, decimals);
    double shown = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown >= limit;
}

std::string TwoDigits(std::int64_t n)
{
    return ZeroPaddedInteger(n, 2);
}

std::string WholeFields(const std::string& letters, char sep, std::int64_t a, int b, int c, int micro)
{
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(c + micro * 1e-6));
    std::int64_t minutes = b + seconds / 60;
    std::int64_t first = a + minutes / 60;
    minutes %= 60;
    const std::int64_t wholeSeconds = seconds % 60;

    switch (letters.back()) {
    case 'h': {
        // The hours round once, from the whole time past the hour: 10:29:59
        // is nearer 10 h than 11 h.
        const std::int64_t pastTheHour = (static_cast<std::int64_t>(b) * 60 + c) * 1'000'000 + micro;
        constexpr std::int64_t hour = 3'600'000'000;
        return TwoDigits(a + pastTheHour / hour + (pastTheHour % hour >= hour / 2 ? 1 : 0));
    }
    case 'm':
        if (wholeSeconds >= 30)
            ++minutes;
        if (minutes >= 60) {
            ++first;
            minutes -= 60;
        }
        if (letters == "hm")
            return TwoDigits(first) + sep + TwoDigits(minutes);
        if (letters == "m")
            return ZeroPaddedInteger(first * 60 + minutes, 1);
        return {};
    case 's':
        if (letters == "hms")
            return TwoDigits(first) + sep + TwoDigits(minutes) + sep + TwoDigits(wholeSeconds);
        if (letters == "ms")
            return ZeroPaddedInteger(first * 60 + minutes, 1) + sep + TwoDigits(wholeSeconds);
        if (letters == "s")
            return ZeroPaddedInteger((first * 60 + minutes) * 60 + wholeSeconds, 1);
        return {};
    default:
        return {};
    }
}

std::string DecimalFields(const std::string& letters, int n, char sep, std::int64_t a, int b, int c, int micro)
{
    const int width = DecimalFieldWidth(n);
    switch (letters.back()) {
    case 'h':
        return FixedText(static_cast<double>(a) + b / 60.0 + c / 3600.0 + micro * 2.7777777777777777e-10, n);
    case 'm': {
        double t = b + c / 60.0 + micro * 1.6666666666666667e-8;
        std::int64_t first = a;
        if (PrintsAtLeast(t, n, 60.0)) {
            t = 0.0;
            ++first;
        }
        if (letters == "hm")
            return TwoDigits(first) + sep + ZeroPaddedFixed(t, width, n);
        if (letters == "m")
            return FixedText(static_cast<double>(first * 60) + t, n);
        return {};
    }
    case 's': {
        // Five decimals first, so that a second a hair short of a tie rounds
        // as its decimal text reads.
        double t = std::nearbyint((c + micro * 1e-6) * 100000.0) * 0.00001;
        std::int64_t minutes = b;
        std::int64_t first = a;
        if (PrintsAtLeast(t, n, 60.0)) {
            t = 0.0;
            if (++minutes >= 60) {
                minutes -= 60;
                ++first;
            }
        }
        if (letters == "hms")
            return TwoDigits(first) + sep + TwoDigits(minutes) + sep + ZeroPaddedFixed(t, width, n);
        if (letters == "ms")
            return ZeroPaddedInteger(first * 60 + minutes, 1) + sep + ZeroPaddedFixed(t, width, n);
        if (letters == "s")
            return FixedText(static_cast<double>((first * 60 + minutes) * 60) + t, n);
        return {};
    }
    default:
        return {};
    }
}

} // namespace

std::string FormatSexagesimalSeparated(char separator, const char* code, int sign,
                                       std::int64_t a, int b, int c, int micro)
{
    const TextCode parsed = ReadTextCode(code);
    std::string text = sign == -1 ? "-" : "";
    if (parsed.letters.empty())
        return text;
    if (parsed.hasDecimals)
        return text + DecimalFields(parsed.letters, parsed.decimals, separator, a, b, c, micro);
    return text + WholeFields(parsed.letters, separator, a, b, c, micro);
}

std::string FormatSexagesimal(const char* code, int sign, std::int64_t a, int b, int c, int micro)
{
    return FormatSexagesimalSeparated(ShowUnitsFlag ? ':' : ' ', code, sign, a, b, c, micro);
}
