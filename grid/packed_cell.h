#pragma once
// A stored cell packed into bytes: its flags word, then only the properties
// it sets, in a fixed order. Texts take one byte a character when every
// character fits in Latin-1 and two otherwise, so a cell of a number sheet
// (a short text, its data type, alignment, border and two colours) takes
// about thirty bytes instead of a whole CellProperties and its strings.
//
// The bytes are read back in place and may start at any address.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class CellProperties;

namespace grid {

// Appends the set properties of `cell` to `out`.
void AppendPackedCell(const CellProperties& cell, std::vector<char>& out);

// At least the bytes the packed `cell` takes.
std::size_t MostPackedSize(const CellProperties& cell);
// Writes the packed `cell` into `room` of MostPackedSize bytes; returns
// the bytes it takes.
std::size_t PackCell(const CellProperties& cell, char* room);

// Lays the packed properties over `target`, exactly as OverlayProperties
// lays a cell holding them: what they do not set stays as it was.
void OverlayPackedCell(const char* packed, CellProperties& target);

std::uint32_t PackedFlags(const char* packed);

// The packed text, empty when the text bit is off.
QString PackedText(const char* packed);

// True when the text bit is off or the text is empty.
bool PackedTextIsEmpty(const char* packed);

// How many bytes the packed cell takes.
std::size_t PackedSize(const char* packed);

} // namespace grid
