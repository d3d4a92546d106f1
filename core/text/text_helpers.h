// Small helpers over text: splitting lines into fields, padding, and
// replacing a range. Positions and widths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The first and last column (1-based, both included) of a field of a
// fixed-column line.
struct ColumnRange {
    int first = 0;
    int last = 0;
};
// Fields in order; an entry whose first is 0 or negative ends the table
// (the program's tables end with {-1, -1}).
using ColumnRanges = std::vector<ColumnRange>;

// Empties fields, then appends the columns of each range in order, stopping
// at the first range that ends beyond the line. A range whose last column
// lies before its first gives an empty field. Returns the number of fields.
int SplitByColumnRanges(const ColumnRanges& ranges, std::string_view line,
                        std::vector<std::string>& fields);

// Empties fields, then splits the line at each separator, ignoring every CR
// and LF: two separators in a row give an empty field, a leading separator
// an empty first field; the text after the last separator is a field only
// when it is not empty. Fields are kept whole whatever their length.
// Returns the number of fields.
int SplitAtChar(std::string_view line, std::vector<std::string>& fields, char separator);

// True when the text, without its leading and trailing white space, holds
// no ' ', '/' or ':' and no '-' right after a digit (as in "2000-01-15"):
// such a text is read as a Julian day, any other as a date.
bool IsPlainNumberText(std::string_view text);

// Right-aligns the text in width characters filled with blanks on the left;
// unchanged when it is not shorter.
void PadLeft(std::string& text, int width);

// Centres the text in width blanks, starting at (width - length) / 2, so an
// odd surplus puts the extra blank on the right; unchanged when it is not
// shorter.
void PadCentre(int width, std::string& text);

// text = the characters before first + with + the characters from end on
// (nothing after when end is at or beyond the length). first and end are
// 0-based character positions, held within the text.
void ReplaceTextRange(std::string& text, int first, int end, std::string_view with);

// The text with its ASCII letters in upper or in lower case; every other
// byte unchanged.
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);
