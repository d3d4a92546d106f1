#include "shell/frame/window_tiling.h"

#include <algorithm>
#include <cmath>

namespace {

// Splits `length` into `parts` spans starting at `start`: (start, size) pairs.
std::vector<std::pair<int, int>> Split(int start, int length, int parts)
{
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < parts; ++i) {
        const int from = start + length * i / parts;
        const int to = start + length * (i + 1) / parts;
        spans.emplace_back(from, to - from);
    }
    return spans;
}

} // namespace

std::vector<QRect> TileRects(int count, const QRect& area, TileDirection direction)
{
    std::vector<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int strips = count <= 3 ? count : static_cast<int>(std::ceil(std::sqrt(count)));
    const bool vertical = direction == TileDirection::Vertical;
    // Vertical tiling makes columns; horizontal tiling makes rows.
    const auto stripSpans = vertical ? Split(area.left(), area.width(), strips)
                                     : Split(area.top(), area.height(), strips);
    for (int s = 0; s < strips; ++s) {
        const int inStrip = count / strips + (s >= strips - count % strips ? 1 : 0);
        const auto cellSpans = vertical ? Split(area.top(), area.height(), inStrip)
                                        : Split(area.left(), area.width(), inStrip);
        for (const auto& [from, size] : cellSpans) {
            if (vertical)
                rects.emplace_back(stripSpans[s].first, from, stripSpans[s].second, size);
            else
                rects.emplace_back(from, stripSpans[s].first, size, stripSpans[s].second);
        }
    }
    return rects;
}

std::vector<QRect> CascadeRects(int count, const QRect& area, int step)
{
    std::vector<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    step = std::max(1, step);
    // Each window keeps at least two thirds of the area, so a long cascade
    // starts again at the top left rather than shrinking the windows.
    const auto extent = [&](int length) {
        return std::min(length, std::max(length * 2 / 3, length - (count - 1) * step));
    };
    const QSize size(extent(area.width()), extent(area.height()));
    const int places = 1 + std::min((area.width() - size.width()) / step, (area.height() - size.height()) / step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % places) * step;
        rects.emplace_back(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}
