#include "core/text/text_helpers.h"

#include "core/text/number_text.h"
#include "core/text/utf8_text.h"

#include <algorithm>

int SplitByColumnRanges(const ColumnRanges& ranges, std::string_view line,
                        std::vector<std::string>& fields)
{
    fields.clear();
    const std::size_t length = CharacterCount(line);
    for (const ColumnRange& range : ranges) {
        if (range.first <= 0 || static_cast<std::size_t>(range.last) > length)
            break;
        const int count = std::max(0, range.last - range.first + 1);
        fields.push_back(CharacterSlice(line, static_cast<std::size_t>(range.first - 1),
                                        static_cast<std::size_t>(count)));
    }
    return static_cast<int>(fields.size());
}

int SplitAtChar(std::string_view line, std::vector<std::string>& fields, char separator)
{
    fields.clear();
    std::string field;
    for (const char c : line) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(field);
    return static_cast<int>(fields.size());
}

bool IsPlainNumberText(std::string_view text)
{
    while (!text.empty() && IsBlankSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankSpace(text.back()))
        text.remove_suffix(1);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == ' ' || c == '/' || c == ':')
            return false;
        if (c == '-' && k > 0 && IsDecimalDigit(text[k - 1]))
            return false;
    }
    return true;
}

void PadLeft(std::string& text, int width)
{
    const std::size_t length = CharacterCount(text);
    if (width > 0 && length < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
}

void PadCentre(int width, std::string& text)
{
    const std::size_t length = CharacterCount(text);
    if (width <= 0 || length >= static_cast<std::size_t>(width))
        return;
    const std::size_t surplus = static_cast<std::size_t>(width) - length;
    const std::size_t left = surplus / 2;
    text = std::string(left, ' ') + text + std::string(surplus - left, ' ');
}

void ReplaceTextRange(std::string& text, int first, int end, std::string_view with)
{
    const std::size_t length = CharacterCount(text);
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(first, 0)), length);
    const std::size_t to = std::clamp(static_cast<std::size_t>(std::max(end, 0)), from, length);
    const std::size_t fromByte = ByteOffsetOfCharacter(text, from);
    const std::size_t toByte = ByteOffsetOfCharacter(text, to);
    text.replace(fromByte, toByte - fromByte, with);
}

namespace {

std::string ShiftAsciiCase(std::string_view text, char first, char last, int shift)
{
    std::string out(text);
    for (char& c : out)
        if (c >= first && c <= last)
            c = static_cast<char>(c + shift);
    return out;
}

} // namespace

std::string AsciiUpperCase(std::string_view text)
{
    return ShiftAsciiCase(text, 'a', 'z', 'A' - 'a');
}

std::string AsciiLowerCase(std::string_view text)
{
    return ShiftAsciiCase(text, 'A', 'Z', 'a' - 'A');
}
