// A file's name is bytes; Qt's text holds it as UTF-8. A name whose bytes
// are not valid UTF-8 (a folder named in Latin-1 "caf\xe9" on an older
// system) would lose those bytes to Qt's decoding and then name no file.
// Here each byte that is not part of valid UTF-8 is held as a character of
// its own that no valid text decodes to (U+DC80 to U+DCFF, halves of a
// surrogate pair standing alone), and given back as that byte, so a name
// goes through text and comes back as the bytes it was; a valid UTF-8
// name is the text Qt makes of it.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The name's text: valid UTF-8 decoded, every other byte held as above.
QString FileNameText(std::string_view bytes);

// The name's bytes: the text as UTF-8, each held byte given back.
std::string FileNameBytes(const QString& text);
