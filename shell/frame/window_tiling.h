// Rectangles for tiling worksheet windows in the main window's client area.
#pragma once

#include <QRect>

#include <vector>

enum class TileDirection {
    Horizontal,  // windows one above the other, each as wide as the area
    Vertical,    // windows side by side, each as tall as the area
};

// `count` rectangles filling `area`. Up to three windows make strips; more
// make a grid whose later strips take the extra windows.
std::vector<QRect> TileRects(int count, const QRect& area, TileDirection direction);

// `count` cascaded rectangles in `area`, each `step` pixels (a title bar)
// right of and below the one before: all of one size, as large as the
// cascade leaves room for but never under two thirds of the area.
std::vector<QRect> CascadeRects(int count, const QRect& area, int step);
