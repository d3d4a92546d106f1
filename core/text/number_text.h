// Numbers printed and read in the C locale, whatever the user's locale:
// the decimal separator is always '.'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Most decimals any text code asks for; more are printed as this many.
inline constexpr int MaxTextDecimals = 30;

// x with the given decimals, as "%.*f" prints it in the C locale (correctly
// rounded, ties of exact binary values to even).
std::string FixedText(double x, int decimals);

// As "%0*.*f": FixedText padded with zeros after any sign to width.
std::string ZeroPaddedFixed(double x, int width, int decimals);

// As "%.*d" with min digits (so "%2.2d" is min 2, "%d" is min 1): n with
// zeros in front to at least min digits, "-" in front when negative.
std::string ZeroPaddedInteger(std::int64_t n, int minDigits);

// Width of a zero-padded field with decimals: two digits, the point and the
// decimals (N + 3); with no decimals just the two digits, never a third
// leading zero.
int DecimalFieldWidth(int decimals);

// The number of decimals of a text code's ".N" suffix: the decimal integer
// at the start of text, 0 when it holds none, limited to 0 ..
// MaxTextDecimals.
int DecimalsOfCode(std::string_view text);

// A run of decimal digits read from text[pos]: its value (held at INT_MAX
// when longer), and the position after the run. digits is 0 when
// text[pos] is not a digit.
struct DigitRun {
    int value = 0;
    std::size_t end = 0;
    std::size_t digits = 0;
};
DigitRun ReadDigitRun(std::string_view text, std::size_t pos);

// The digits that follow a '.' at text[pos] read as a fraction, times
// scale, truncated toward zero; exact for any number of digits. 0 when
// text[pos] is not a '.'.
std::int64_t ScaledDecimalFraction(std::string_view text, std::size_t pos, std::int64_t scale);

// The position of the first digit at or after pos (the text's size when
// there is none).
std::size_t SkipNonDigits(std::string_view text, std::size_t pos);

bool IsDecimalDigit(char c);
bool IsBlankSpace(char c);
