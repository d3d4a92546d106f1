#include "core/text/utf8_text.h"

namespace {

bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length in bytes of the character that starts at text[pos].
std::size_t CharacterLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (pos + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[pos + k])))
            return 1;
    }
    return length;
}

} // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharacterLength(text, pos))
        ++count;
    return count;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index)
{
    std::size_t pos = 0;
    for (std::size_t k = 0; k < index && pos < text.size(); ++k)
        pos += CharacterLength(text, pos);
    return pos;
}

std::string CharacterSlice(std::string_view text, std::size_t first, std::size_t count)
{
    const std::size_t begin = ByteOffsetOfCharacter(text, first);
    const std::size_t end = begin + ByteOffsetOfCharacter(text.substr(begin), count);
    return std::string(text.substr(begin, end - begin));
}
