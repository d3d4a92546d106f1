// Character counts and positions in UTF-8 text. Widths and columns count
// characters (code points), not bytes, so the degree sign or an accented
// letter is one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Number of characters of the text. A byte that does not start a valid
// sequence counts as one character.
std::size_t CharacterCount(std::string_view text);

// Byte offset of character number index (0-based); the text's size when
// the text has no more characters than that.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index);

// The characters first .. first + count - 1 (0-based), cut short at the end
// of the text.
std::string CharacterSlice(std::string_view text, std::size_t first, std::size_t count);
