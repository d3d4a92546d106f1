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
