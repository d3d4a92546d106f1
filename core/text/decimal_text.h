// Leading whole numbers of hand-written text, read the forgiving way the
// program's text files and edit fields expect.
#pragma once

#include <string>
#include <string_view>

// The whole number at the start of the text: leading blanks, an optional
// sign, then digits; anything else ends it. No digits gives 0; values beyond
// the int range are clamped to it.
int LeadingInt(std::string_view text);

// The text without trailing blanks, tabs, CR, LF, vertical tabs or form feeds.
std::string_view TrimRight(std::string_view text);

// The decimal number at the start of the text as the C library reads it in
// the "C" locale: leading blanks, a sign, digits with a point and an
// exponent. No number gives 0.
double LeadingNumber(std::string_view text);

// The same, also giving how many characters the number took (0 when there
// was none).
double LeadingNumber(std::string_view text, size_t& length);

// A number beyond the range of a double ("1e999", "1e-999"), which
// LeadingNumber reads as 0, is out of range: true here, with its length.
[[nodiscard]] bool LeadingNumberOutOfRange(std::string_view text, size_t& length);
