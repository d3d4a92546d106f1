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

// True when every byte is below 0x80: a character a byte.
bool IsAscii(std::string_view text);

// Byte offset of character number index (0-based); the text's size when
// the text has no more characters than that.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index);

// The characters first .. first + count - 1 (0-based), cut short at the end
// of the text.
std::string CharacterSlice(std::string_view text, std::size_t first, std::size_t count);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes read as Latin-1, in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// Text stored in a file: kept when it is valid UTF-8, otherwise read as
// Latin-1 (files written by the Windows program).
std::string Utf8OrLatin1(std::string_view bytes);
