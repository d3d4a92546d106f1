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
