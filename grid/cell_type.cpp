/*
 * Draws, prints and measures one grid cell for the default cell type. DrawCell frames the cell
 * with DrawBorders, which returns the inner rectangle; DrawCellText then fills that with the
 * background, an optional bitmap and the shown text. An empty plain cell may instead show text
 * overflowing from a filled cell on its left, located by OverflowOffset. PrintCell scales the font
 * to the printed row height and reuses DrawCell. Colours, fonts and margins come from the grid's
 * current sheet when there is one, with fixed fallbacks otherwise.
 */
#include "grid/cell_type.h"

#include "grid/cell_grid.h"
#include "grid/cell_properties.h"
#include "grid/data_source.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {

// The identifier GetTypeId reports for this cell type.
const CellTypeIdentifier NormalTypeIdentifier = {0x4e, 0x6f, 0x72, 0x6d, 0x61, 0x6c, 0x43, 0x65,
                                                 0x6c, 0x6c, 0x54, 0x79, 0x70, 0x65, 0x00, 0x01};

// Counts a side's lines from the border bits, with triple taking precedence over double and double
// over single; BorderLeft | BorderTripleLeft gives 3.
int LinesAt(int border, int single, int twice, int thrice)
{
    if (border & thrice) return 3;
    if (border & twice) return 2;
    if (border & single) return 1;
    return 0;
}

} // namespace

CellType::CellType() = default;
CellType::~CellType() = default;

QString CellType::GetTypeName() const
{
    return QStringLiteral("Normal Cell Type (default)");
}

const CellTypeIdentifier& CellType::GetTypeId() const
{
    return NormalTypeIdentifier;
}

// Font precedence is the cell's font, then the sheet default, then the grid widget's font, then
// the application font when no grid is attached.
QFont CellType::FontOf(const CellProperties& cell) const
{
    if (cell.Has(CellHasFont) && cell.font)
        return *cell.font;
    if (grid && grid->currentSheet && grid->currentSheet->defaultFont)
        return *grid->currentSheet->defaultFont;
    return grid ? grid->font() : QApplication::font();
}

QString CellType::ShownText(const CellProperties& cell) const
{
    // Type style 8 or the showExtraText switch shows the extra text instead of the main text; an
    // unset property shows as empty.
    const bool extra = showExtraText || (cell.Has(CellHasTypeStyle) && cell.typeStyle == 8);
    if (extra)
        return cell.Has(CellHasExtraText) ? cell.extraText : QString();
    return cell.Has(CellHasText) ? cell.text : QString();
}

void CellType::CellColours(const CellProperties& cell, int selected, int current, QColor& text, QColor& back) const
{
    const int style = grid && grid->currentSheet ? grid->currentSheet->currentCellStyle : 0;
    // Highlight colours apply to selected cells, and to the current cell when current is 1 and bit
    // 2 of currentCellStyle is set. Unset cell colours fall back to system colours.
    if (selected || (current == 1 && (style & 2))) {
        text = cell.Has(CellHasHiTextColor) ? ToQColor(cell.hiTextColor) : ToQColor(SystemColourId::HighlightText);
        back = cell.Has(CellHasHiBackColor) ? ToQColor(cell.hiBackColor) : ToQColor(SystemColourId::Highlight);
    } else {
        text = cell.Has(CellHasTextColor) ? ToQColor(cell.textColor) : ToQColor(SystemColourId::WindowText);
        back = cell.Has(CellHasBackColor) ? ToQColor(cell.backColor) : ToQColor(SystemColourId::Window);
    }
}

GridRect CellType::DrawBorders(QPainter& p, const GridRect& rect, const CellProperties& cell) const
{
    const GridSheetState* sheet = grid ? grid->currentSheet : nullptr;
    const int border = cell.Has(CellHasBorder) ? cell.border : 0;
    // A sunken or raised frame suppresses grid lines.
    const bool frame = (border & (BorderSunken | BorderRaised)) != 0;
    const bool gridLines = sheet && sheet->gridLines && !frame;
    const QColor gridColour = sheet ? sheet->gridLinePen.color() : QColor(0xDC, 0xDC, 0xDC);
    const QColor lineColour = cell.Has(CellHasBorderPen) && cell.borderPen ? cell.borderPen->color() : gridColour;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;

    const int left = LinesAt(border, BorderLeft, BorderDoubleLeft, BorderTripleLeft);
    const int top = LinesAt(border, BorderTop, BorderDoubleTop, BorderTripleTop);
    int right = LinesAt(border, BorderRight, BorderDoubleRight, BorderTripleRight);
    int bottom = LinesAt(border, BorderBottom, BorderDoubleBottom, BorderTripleBottom);
    // Left and top lines go inward from the outer edge, right and bottom inward from the last
    // pixel inside; a double right border with right 100 draws at 99 and 98.
    for (int k = 0; k < left; ++k) VerticalLine(p, l + k, t, b, lineColour);
    for (int k = 0; k < top; ++k) HorizontalLine(p, t + k, l, r, lineColour);
    for (int k = 0; k < right; ++k) VerticalLine(p, r - 1 - k, t, b, lineColour);
    for (int k = 0; k < bottom; ++k) HorizontalLine(p, b - 1 - k, l, r, lineColour);
    // Grid lines are drawn only on a right or bottom edge that has no border of its own, and each
    // takes one pixel from the inner area.
    if (gridLines && right == 0) {
        VerticalLine(p, r - 1, t, b, gridColour);
        right = 1;
    }
    if (gridLines && bottom == 0) {
        HorizontalLine(p, b - 1, l, r, gridColour);
        bottom = 1;
    }

    // The inner rectangle excludes every line drawn; left 10 with a double left border starts at
    // 12.
    GridRect inner{l + left, t + top, r - right, b - bottom};
    // A frame replaces that rectangle with one inset by depth on every side. It is bevelled dark
    // top-left when sunken and light top-left when raised.
    if (frame) {
        const int depth = sheet ? sheet->borderDepth : 1;
        const bool sunken = (border & BorderSunken) != 0;
        const QColor light = grid ? grid->whitePen.color() : QColor(Qt::white);
        const QColor dark = grid ? grid->shadowPen.color() : ToQColor(SystemColourId::ButtonShadow);
        const QColor topLeft = sunken ? dark : light;
        const QColor bottomRight = sunken ? light : dark;
        for (int k = 0; k < depth; ++k) {
            VerticalLine(p, l + k, b - k - 1, t + k, topLeft);          // up, end left out
            HorizontalLine(p, t + k, l + k, r - k - 1, topLeft);
            VerticalLine(p, r - k - 1, t + k, b - k - 1, bottomRight);
            HorizontalLine(p, b - k - 1, r - k - 1, l + k, bottomRight);  // leftwards, end left out
        }
        inner = GridRect{l + depth, t + depth, r - depth, b - depth};
    }
    return inner;
}

// The bitmap keeps a 2-pixel margin. One taller than the cell height less 4 is scaled to that
// height, keeping its aspect ratio in percent steps: a 40×40 bitmap in a 24-pixel cell becomes
// 20×20. The width is then capped to the cell. The result is the pixels used, width plus 4, by
// which the text shifts right.
int CellType::DrawCellBitmap(QPainter& p, const GridRect& rect, const QPixmap& bitmap, const QColor& back) const
{
    const int available = rect.Height() - 4;
    int width = bitmap.width();
    int height = bitmap.height();
    bool stretched = false;
    if (height > available && height > 0) {
        const int h = available < 0 ? 0 : available;
        width = h * 100 / height * bitmap.width() / 100;
        height = h;
        stretched = true;
    }
    if (width > rect.Width() - 4)
        width = rect.Width() - 4 < 0 ? 0 : rect.Width() - 4;
    FillGridRect(p, GridRect{rect.left, rect.top, rect.left + width + 4, rect.bottom}, back);
    if (stretched) {
        p.drawPixmap(QRect(rect.left + 2, rect.top + 2, width, height), bitmap);
    } else {
        // An unscaled bitmap is centred vertically and cropped to the capped width.
        const int y = rect.top + (rect.Height() - bitmap.height()) / 2;
        p.drawPixmap(QRect(rect.left + 2, y, width, height), bitmap, QRect(0, 0, width, height));
    }
    return width + 4;
}

void CellType::DrawCellText(QPainter& p, GridRect inner, int xOffset, const CellProperties& cell, int selected, int current)
{
    const GridSheetState* sheet = grid ? grid->currentSheet : nullptr;
    const int margin = sheet ? sheet->textMargin : 4;
    const QString text = ShownText(cell);
    p.save();
    if (cell.Has(CellHasFont) && cell.font)
        p.setFont(*cell.font);
    QColor textColour, backColour;
    CellColours(cell, selected, current, textColour, backColour);

    if (cell.Has(CellHasBitmap) && cell.bitmap && !cell.bitmap->isNull())
        inner.left += DrawCellBitmap(p, inner, *cell.bitmap, backColour);

    const QFontMetrics metrics(p.font());
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    const int align = cell.Has(CellHasAlign) ? cell.align : 0;
    // Left alignment adds the margin and xOffset, which is negative for overflow text so that it
    // starts in an earlier column. Centre and right alignment ignore xOffset.
    int x = inner.left + margin + xOffset;
    if (align & AlignCentre)
        x = inner.left + (inner.Width() - textWidth) / 2;
    else if (align & AlignRight)
        x = inner.right - margin - textWidth;
    int y = inner.top + 1;
    if (align & AlignVCentre)
        y = inner.top + (inner.Height() - textHeight) / 2;
    else if (align & AlignBottom)
        y = inner.bottom - textHeight - 1;
    if (xOffset < 0)
        inner.left -= 1;

    const int style = cell.Has(CellHasTypeStyle) ? cell.typeStyle : 0;
    p.setPen(textColour);
    // An empty inner area draws nothing, and the painter state saved above is restored.
    if (inner.IsEmpty()) {
        p.restore();
        return;
    }
    FillGridRect(p, inner, backColour);
    p.setClipRect(ToQRect(inner), Qt::IntersectClip);
    // Bit 2 of the type style wraps text inside the cell. Bit 4 cuts text wider than the cell less
    // 6 and ends it with dots, drawn on a cleared strip at the right edge.
    if (style & 2) {
        p.drawText(ToQRect(inner), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    } else if ((style & 4) && textWidth + 6 > inner.Width()) {
        const QString dots = QStringLiteral("...");
        const int oldRight = inner.right;
        const int newRight = inner.right - 3 - metrics.horizontalAdvance(dots);
        if (newRight > inner.left) {
            p.save();
            p.setClipRect(QRect(inner.left, inner.top, newRight - inner.left, inner.Height()), Qt::IntersectClip);
            p.drawText(inner.left + 3, y + metrics.ascent(), text);
            p.restore();
        }
        // dotsLeft stays at least one pixel inside the left edge when the cell is too narrow for
        // any text.
        const int dotsLeft = newRight > inner.left + 1 ? newRight : inner.left + 1;
        FillGridRect(p, GridRect{dotsLeft, inner.top, oldRight, inner.bottom}, backColour);
        p.drawText(dotsLeft + 1, y + metrics.ascent(), dots);
    } else {
        p.drawText(x, y + metrics.ascent(), text);
    }
    p.restore();
}

// Finds the filled cell to the left through the data source and returns minus the width of the
// visible columns from it up to col, so its text is drawn shifted into this cell. It returns 0
// when there is no such cell, its text fits its own column, it cannot overflow, or the text ends
// before col. Example: needed 150 over 80-pixel columns gives -80 for the next column, and 0 for
// the one after, since 160 exceeds 150.
int CellType::OverflowOffset(int col, int row, CellProperties& source)
{
    if (!grid || !grid->currentSheet)
        return 0;
    GridSheetState& sheet = *grid->currentSheet;
    if (!sheet.textOverflow || !sheet.dataSource)
        return 0;
    int from = col;
    if (sheet.dataSource->PreviousFilledCell(from, row) != 0 || from < 0 || from >= sheet.columnCount)
        return 0;
    // source is filled here and handed back to DrawCell, which draws its text.
    grid->ReadCellResolved(from, row, source);
    CellType* type = grid->CellTypeOf(source);
    const QFontMetrics metrics(type->FontOf(source));
    const int needed = metrics.horizontalAdvance(type->ShownText(source)) + sheet.textMargin;
    if (sheet.ColumnWidth(from) >= needed)
        return 0;
    if (!type->canOverflow || source.IsJoined() || (source.Has(CellHasTypeStyle) && source.typeStyle != 0))
        return 0;
    // Only a left-aligned text runs on to the right; a centred or right-
    // aligned one is drawn in its own cell alone.
    if (source.Has(CellHasAlign) && (source.align & (AlignRight | AlignCentre)))
        return 0;
    int sum = 0;
    for (int c = from; c < col; ++c) {
        if (c >= sheet.lockedColumns && c < sheet.leftColumn)
            continue;  // scrolled away
        sum += sheet.ColumnWidth(c);
        if (sum > needed)
            return 0;
    }
    return -sum;
}

void CellType::DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current)
{
    const GridSheetState* sheet = grid ? grid->currentSheet : nullptr;
    const bool plainStyle = !cell.Has(CellHasTypeStyle) || cell.typeStyle == 0;
    // Only an empty, plain, unjoined cell of a type that can overflow shows a neighbour's text. It
    // keeps its own borders, and the source cell's type draws the text.
    if (sheet && sheet->textOverflow && plainStyle && !cell.IsJoined() && canOverflow && ShownText(cell).isEmpty()) {
        CellProperties source;
        const int offset = OverflowOffset(col, row, source);
        if (offset != 0) {
            const GridRect inner = DrawBorders(p, rect, cell);
            CellType* sourceType = grid->CellTypeOf(source);
            sourceType->DrawCellText(p, inner, offset, source, selected, current);
            return;
        }
    }
    const GridRect inner = DrawBorders(p, rect, cell);
    DrawCellText(p, inner, 0, cell, selected, current);
}

void CellType::PrintCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell)
{
    const GridSheetState* sheet = grid ? grid->currentSheet : nullptr;
    int screenHeight = 0;
    if (sheet) {
        // A joined block is measured over all its rows, so that its text
        // keeps the size of the other cells.
        const int lastRow = cell.IsJoined() && cell.joinOrigin == 1 ? row + cell.joinRows : row;
        // A join with joinRows 2 at row 5 sums rows 5 to 7; heading rows are negative, and rows
        // past rowCount add nothing.
        for (int r = row; r <= lastRow; ++r)
            screenHeight += r < 0 ? sheet->HeadingRowHeight(r) : (r < sheet->rowCount ? sheet->RowHeight(r) : 0);
    }
    // A row without height on the screen prints at the screen size.
    const double scale = screenHeight > 0 ? static_cast<double>(rect.Height()) / screenHeight : 1.0;
    // scale is printed height over screen height, so a 20-pixel row printed 100 high turns a
    // 12-pixel font into 60.
    QFont scaled = FontOf(cell);
    // A font sized in points reports no pixel size, so its metric height is used as the pixel
    // size.
    const int pixels = scaled.pixelSize() > 0 ? scaled.pixelSize() : QFontMetrics(scaled).height();
    const int newPixels = static_cast<int>(pixels * scale);
    scaled.setPixelSize(newPixels > 0 ? newPixels : 1);
    // The scaled font is lent to the cell only for this call. The old pointer and flag are put
    // back so the caller's cell ends as it began, with no pointer left to the local font.
    const QFont* oldFont = cell.font;
    const bool hadFont = cell.Has(CellHasFont);
    cell.font = &scaled;
    cell.flags |= CellHasFont;
    DrawCell(p, rect, col, row, cell, 0, 0);
    cell.font = oldFont;
    if (!hadFont)
        cell.flags &= ~static_cast<std::uint32_t>(CellHasFont);
}

// Text is measured in the cell's font, and a cell without text gets a 3×3 minimum; either way 6 is
// added to the width and 2 to the height as padding.
int CellType::MeasureCell(QSize& size, const CellProperties& cell)
{
    if (cell.Has(CellHasText)) {
        const QFontMetrics metrics(FontOf(cell));
        size = QSize(metrics.horizontalAdvance(cell.text), metrics.height());
    } else {
        size = QSize(3, 3);
    }
    size += QSize(6, 2);
    return 0;
}
