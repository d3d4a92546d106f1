/*
 * Places a window that must stay near a cell without covering it. The window is first shifted the
 * least distance onto the screen, and only when that position still overlaps the cell are four
 * side positions tried. Each side position keeps the window's size and its other coordinate.
 * Inside and Overlap both treat right and bottom as exclusive, as GridRect does.
 */
#include "grid/follow_window_placement.h"

#include <array>

namespace {

// The gap in pixels between the cell and a window pushed off it.
constexpr int kClearance = 5;

GridRect Moved(const GridRect& r, int left, int top)
{
    return GridRect{left, top, left + r.Width(), top + r.Height()};
}

// Shifted the least to lie inside the screen; a window larger than the
// screen keeps its left and top edges on it.
GridRect ShiftedInside(const GridRect& r, const GridRect& screen)
{
    int left = r.left, top = r.top;
    if (r.right > screen.right)
        left = screen.right - r.Width();
    // This is checked after the right-edge step, so a window wider than the screen ends with its
    // left edge on the screen; e.g. screen 0..800 and a 1000-wide window at 100: left becomes
    // -200, then 0.
    if (left < screen.left)
        left = screen.left;
    if (r.bottom > screen.bottom)
        top = screen.bottom - r.Height();
    if (top < screen.top)
        top = screen.top;
    return Moved(r, left, top);
}

bool Inside(const GridRect& r, const GridRect& screen)
{
    return r.left >= screen.left && r.top >= screen.top && r.right <= screen.right && r.bottom <= screen.bottom;
}

bool Overlap(const GridRect& a, const GridRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

GridRect FollowWindowRect(const GridRect& window, const GridRect& cell, const GridRect& screen)
{
    const GridRect onScreen = ShiftedInside(window, screen);
    // The comparisons are strict, so a window that only touches the cell (a.right == b.left)
    // counts as clear and stays where it is.
    if (!Overlap(onScreen, cell))
        return onScreen;
    const std::array<GridRect, 4> sides{
        Moved(onScreen, cell.right + kClearance, onScreen.top),
        Moved(onScreen, onScreen.left, cell.bottom + kClearance),
        Moved(onScreen, cell.left - kClearance - onScreen.Width(), onScreen.top),
        Moved(onScreen, onScreen.left, cell.top - kClearance - onScreen.Height()),
    };
    for (const GridRect& side : sides) {
        if (Inside(side, screen))
            return side;
    }
    return onScreen;
}
