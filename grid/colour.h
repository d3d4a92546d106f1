#pragma once
// Colours of the grid model: 0x00BBGGRR integers, as the settings store them.
// Conversion to QColor happens only where a cell is painted.

#include <cstdint>

using ColourRef = std::uint32_t;

constexpr ColourRef MakeColourRef(int red, int green, int blue)
{
    return static_cast<ColourRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColourRed(ColourRef c) { return static_cast<int>(c & 0xFF); }
constexpr int ColourGreen(ColourRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColourBlue(ColourRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The system colours the grid falls back on when a cell sets none.
enum class SystemColourId {
    Window,        // cell background
    WindowText,    // cell text
    Highlight,     // selected background
    HighlightText, // selected text
    ButtonFace,    // headings, corner, uncovered areas
    ButtonShadow,  // dark side of 3-D frames
};

// Fixed values (the classic desktop scheme), so that every sheet looks the
// same whatever theme the desktop uses.
ColourRef SystemColour(SystemColourId id);
