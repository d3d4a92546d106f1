/*
 * Prints a block of cells from the grid's current sheet. Paginate must run first: it stores the
 * sheet, converts the millimetre margins to printer pixels and works out the screen-to-printer
 * scales. It also splits the block into column bands and row bands, and each pair of bands becomes
 * one page record. PrintPage then looks up one record and draws it with those stored values. Pages
 * are numbered across the column bands first, then down, and a joined cell is drawn once at its
 * origin with its full span.
 */
#include "grid/grid_printer.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

namespace {

// Bands of indexes first..last whose sizes fit within `limit`; one that is
// wider alone forms a band of its own.
std::vector<std::pair<int, int>> Bands(int first, int last, double limit, const std::function<int(int)>& size)
{
    // Greedy split: with limit 100 and sizes 40, 40, 40 the bands are (0,1) and (2,2); a size of
    // 150 forms a band of its own as soon as it is added.
    std::vector<std::pair<int, int>> bands;
    int start = first;
    double running = 0;
    for (int i = first; i <= last; ++i) {
        const int s = size(i);
        // The running > 0 test keeps a band's first index from being closed off before it is
        // counted, so every band holds at least one index.
        if (running > 0 && running + s > limit) {
            bands.emplace_back(start, i - 1);
            start = i;
            running = 0;
        }
        running += s;
        // An index whose size alone passes the limit closes its own band here, and the next band
        // starts after it.
        if (running > limit) {
            bands.emplace_back(start, i);
            start = i + 1;
            running = 0;
        }
    }
    if (start <= last)
        bands.emplace_back(start, last);
    return bands;
}

} // namespace

int GridPrinter::Paginate(QPaintDevice* device, int firstCol, int firstRow, int lastCol, int lastRow, int scalePercent)
{
    pages.clear();
    colPageCount = rowPageCount = 0;
    if (!grid)
        return 0;
    sheet = grid->currentSheet;
    if (!sheet)
        return 0;
    // A printer for the default printer is created and owned only when the caller passes no
    // device; it lives until Paginate returns.
    std::unique_ptr<QPrinter> own;
    if (!device) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return 0;
        own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        device = own.get();
    }
    // Without a primary screen, the previous or default 96-dpi values are kept.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screenPixelsPerMmX = screen->logicalDotsPerInchX() / 25.4;
        screenPixelsPerMmY = screen->logicalDotsPerInchY() / 25.4;
    }
    lastCol = std::min(lastCol, sheet->columnCount - 1);
    lastRow = std::min(lastRow, sheet->rowCount - 1);
    firstCol = std::max(firstCol, 0);
    firstRow = std::max(firstRow, 0);
    // After clamping to the sheet, an empty or inverted block prints nothing.
    if (lastCol < firstCol || lastRow < firstRow)
        return 0;  // nothing to print
    const double Pw = device->width(), Ph = device->height();
    const double Mw = device->widthMM(), Mh = device->heightMM();
    const double B = PrintableWidthMm(Mw);
    const double A = PrintableHeightMm(Mh);
    if (Mw <= 0 || Mh <= 0 || B <= 0 || A <= 0)
        return 0;
    // With a percentage, W is the screen-pixel width that fits across the printable width; e.g.
    // 100 % at 96 dpi on 186 mm gives about 703 pixels.
    double s = scalePercent / 100.0;
    double W;
    if (s != 0) {
        W = B * screenPixelsPerMmX / s;
    } else {
        W = 0;
        for (int c = firstCol; c <= lastCol; ++c)
            W += sheet->ColumnWidth(c);
        if (W <= 0)
            return 0;  // a block without width fits no scale
        // When fitting the width, s is chosen so that the block's total column width W fills the
        // printable width, which leaves a single column band.
        s = B * screenPixelsPerMmX / W;
    }
    if (s <= 0)
        return 0;
    // H is the screen-pixel height that fits the printable height at the same scale.
    const double H = A * screenPixelsPerMmY / s;
    // Printer pixels per screen pixel: the printable millimetres times printer pixels per
    // millimetre, divided by the screen pixels that cover them.
    yScale = static_cast<float>(A * (Ph / Mh) / H);
    xScale = static_cast<float>(B * (Pw / Mw) / W);
    // The margins are in millimetres; multiplying by printer pixels per millimetre gives the
    // page's printable edges in printer pixels.
    printLeft = static_cast<int>(marginLeft * Pw / Mw);
    printTop = static_cast<int>(marginTop * Ph / Mh);
    printRight = static_cast<int>(Pw - marginRight * Pw / Mw);
    printBottom = static_cast<int>(Ph - marginBottom * Ph / Mh);
    pageWidth = static_cast<int>(Pw);
    pageHeight = static_cast<int>(Ph);

    const GridSheetState& sh = *sheet;
    const auto columnBands = Bands(firstCol, lastCol, W, [&sh](int c) { return sh.ColumnWidth(c); });
    const auto rowBands = Bands(firstRow, lastRow, H, [&sh](int r) { return sh.RowHeight(r); });
    colPageCount = static_cast<int>(columnBands.size());
    rowPageCount = static_cast<int>(rowBands.size());
    for (int rb = 0; rb < rowPageCount; ++rb)
        for (int cb = 0; cb < colPageCount; ++cb) {
            PageRecord record;
            // Numbered from 1 across the columns: with 3 column bands, row band 1 and column band
            // 0 give page 4.
            record.page = (cb + 1) + rb * colPageCount;
            record.firstCol = columnBands[static_cast<std::size_t>(cb)].first;
            record.lastCol = columnBands[static_cast<std::size_t>(cb)].second;
            record.firstRow = rowBands[static_cast<std::size_t>(rb)].first;
            record.lastRow = rowBands[static_cast<std::size_t>(rb)].second;
            pages.push_back(record);
        }
    return colPageCount * rowPageCount;
}

int GridPrinter::PrintPage(int pageNumber, QPainter& painter)
{
    if (!grid || !sheet)
        return 0;
    const PageRecord* record = nullptr;
    // Pages are found by number in the list of the last Paginate, which cleared any earlier list.
    for (const PageRecord& p : pages)
        if (p.page == pageNumber)
            record = &p;
    if (!record)
        return 0;
    const GridSheetState& s = *sheet;
    // Edges in printer pixels of the columns and rows, from the page's
    // first ones (those before it at negative positions, for joins).
    auto columnX = [&](int col) {
        double x = printLeft;
        if (col >= record->firstCol)
            for (int c = record->firstCol; c < col; ++c) x += s.ColumnWidth(c) * xScale;
        else
            for (int c = col; c < record->firstCol; ++c) x -= s.ColumnWidth(c) * xScale;
        // The cumulative position is rounded rather than each width, so neighbouring cells share
        // an edge with no gaps or overlaps.
        return static_cast<int>(std::lround(x));
    };
    auto rowY = [&](int row) {
        double y = printTop;
        if (row >= record->firstRow)
            for (int r = record->firstRow; r < row; ++r) y += s.RowHeight(r) * yScale;
        else
            for (int r = row; r < record->firstRow; ++r) y -= s.RowHeight(r) * yScale;
        return static_cast<int>(std::lround(y));
    };
    painter.save();
    painter.setFont(s.defaultFont ? *s.defaultFont : grid->font());
    std::set<std::pair<int, int>> printed;
    CellProperties cell;
    for (int r = record->firstRow; r <= record->lastRow; ++r) {
        if (s.RowHeight(r) == 0)
            continue;
        for (int c = record->firstCol; c <= record->lastCol; ++c) {
            if (s.ColumnWidth(c) == 0)
                continue;
            grid->ReadCellResolved(c, r, cell);
            int col = c, row = r, lastCol = c, lastRow = r;
            if (cell.IsJoined() && s.joinsEnabled) {
                // A cell inside a join (joinOrigin 0) moves by its joinCols and joinRows to the
                // cell the join is drawn from.
                if (cell.joinOrigin == 0) {
                    col += cell.joinCols;
                    row += cell.joinRows;
                }
                // Every cell of a join is visited, but the set lets each origin print only once
                // per page.
                if (!printed.insert({col, row}).second)
                    continue;
                // The cell is read again at the origin, so the span and content come from it.
                grid->ReadCellResolved(col, row, cell);
                lastCol = col + (cell.IsJoined() ? cell.joinCols : 0);
                lastRow = row + (cell.IsJoined() ? cell.joinRows : 0);
            }
            // An origin before the page's first column or row gets an edge left of printLeft or
            // above printTop, so the join keeps its full size.
            GridRect rect{columnX(col), rowY(row), columnX(lastCol + 1), rowY(lastRow + 1)};
            // Save and restore around each cell keep one cell type's pen, brush or font from
            // reaching the next cell.
            painter.save();
            grid->CellTypeOf(cell)->PrintCell(painter, rect, col, row, cell);
            painter.restore();
        }
    }
    if (gridLines) {
        // A closed frame around the printed cells.
        const int left = columnX(record->firstCol), right = columnX(record->lastCol + 1);
        const int top = rowY(record->firstRow), bottom = rowY(record->lastRow + 1);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    painter.restore();
    return 0;
}
