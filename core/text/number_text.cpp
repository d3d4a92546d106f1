#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlankSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipNonDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && !IsDecimalDigit(text[pos]))
        ++pos;
    return pos;
}

std::string FixedText(double x, int decimals)
{
    decimals = std::clamp(decimals, 0, MaxTextDecimals);
    // Room for the 309 integer digits of the largest double, the sign, the
    // point and the decimals.
    std::array<char, 352> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer.data(), result.ptr);
}

std::string ZeroPaddedFixed(double x, int width, int decimals)
{
    std::string text = FixedText(x, decimals);
    const bool negative = !text.empty() && text.front() == '-';
    const bool finite = !text.empty() && IsDecimalDigit(text.back());
    if (finite && width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(negative ? 1 : 0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

std::string ZeroPaddedInteger(std::int64_t n, int minDigits)
{
    std::array<char, 24> buffer;
    // The magnitude as unsigned, so that the most negative value prints too.
    const std::uint64_t magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    std::string digits(buffer.data(), result.ptr);
    if (minDigits > 0 && digits.size() < static_cast<std::size_t>(minDigits))
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

int DecimalFieldWidth(int decimals)
{
    return decimals > 0 ? decimals + 3 : 2;
}

int DecimalsOfCode(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlankSpace(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    const DigitRun run = ReadDigitRun(text, pos);
    return std::min(run.value, MaxTextDecimals);
}

DigitRun ReadDigitRun(std::string_view text, std::size_t pos)
{
    DigitRun run;
    run.end = pos;
    while (run.end < text.size() && IsDecimalDigit(text[run.end])) {
        const int digit = text[run.end] - '0';
        run.value = run.value > (INT_MAX - digit) / 10 ? INT_MAX : run.value * 10 + digit;
        ++run.end;
        ++run.digits;
    }
    return run;
}

std::int64_t ScaledDecimalFraction(std::string_view text, std::size_t pos, std::int64_t scale)
{
    if (pos >= text.size() || text[pos] != '.')
        return 0;
    // numerator / 10^k from the first 18 digits, in exact integers; later
    // digits weigh less than a hundred-millionth of a microsecond of a day
    // and are ignored.
    unsigned __int128 numerator = 0;
    unsigned __int128 denominator = 1;
    for (std::size_t k = pos + 1; k < text.size() && IsDecimalDigit(text[k]); ++k) {
        if (k - pos > 18)
            continue;
        numerator = numerator * 10 + static_cast<unsigned>(text[k] - '0');
        denominator *= 10;
    }
    return static_cast<std::int64_t>(numerator * static_cast<unsigned __int128>(scale) / denominator);
}
