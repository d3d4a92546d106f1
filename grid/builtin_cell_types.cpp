/*
 * Draws and drives two built-in cell types: a check box whose number property flips on a click
 * inside its box or on the space key, and an arrow cell that paints one or two triangle glyphs. A
 * toggle reads the cell into the check box's scratch properties, writes the flipped value back,
 * redraws the cell and reports CellEventCheckToggled through the grid. Both DrawCell methods start
 * from DrawBorders and paint inside the rectangle it returns.
 */
#include "grid/builtin_cell_types.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QPainter>

#include <algorithm>

namespace {

// Fixed 16-byte identifiers, one per type; GetTypeId returns a reference to a namespace-scope
// constant, so the reference stays valid for the program's lifetime.
const CellTypeIdentifier CheckBoxIdentifier = {0x43, 0x68, 0x65, 0x63, 0x6b, 0x42, 0x6f, 0x78,
                                               0x43, 0x65, 0x6c, 0x6c, 0x54, 0x79, 0x70, 0x65};
const CellTypeIdentifier DropListIdentifier = {0x44, 0x72, 0x6f, 0x70, 0x4c, 0x69, 0x73, 0x74,
                                               0x43, 0x65, 0x6c, 0x6c, 0x54, 0x79, 0x70, 0x65};

} // namespace

// Disabled and not overflowing; the arrow type below differs only in allowing overflow.
CheckBoxCellType::CheckBoxCellType()
{
    enabled = 0;
    canOverflow = 0;
}

QString CheckBoxCellType::GetTypeName() const
{
    return QStringLiteral("Standard CheckBox Type");
}

const CellTypeIdentifier& CheckBoxCellType::GetTypeId() const
{
    return CheckBoxIdentifier;
}

// Six pixels of the height are margin and the side is capped at 12: an inner height of 16 gives
// 10, 24 gives 12, and 11 gives 5, which DrawCell treats as too small to draw.
int CheckBoxCellType::BoxSide(int innerHeight)
{
    return std::min(innerHeight - 6, 12);
}

void CheckBoxCellType::DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current)
{
    const GridRect inner = DrawBorders(p, rect, cell);
    const int d = BoxSide(inner.Height());
    QColor textColour, backColour;
    CellColours(cell, selected, current, textColour, backColour);
    // Clears a strip d+6 wide at the left: the box plus 3 pixels on each side; the text starts at
    // the strip's right edge.
    FillGridRect(p, GridRect{inner.left, inner.top, inner.left + d + 6, inner.bottom}, backColour);
    // Below 6 pixels no box is drawn, yet the text still starts d+6 to the right.
    if (d >= 6) {
        const int x = inner.left + 3;
        // Centred vertically: an inner height of 20 with d 12 gives y = top + 4.
        const int y = inner.top + (inner.Height() - d) / 2;
        const int style = cell.Has(CellHasTypeStyle) ? cell.typeStyle : 0;
        const QColor shadow = ToQColor(SystemColourId::ButtonShadow);
        const QColor light(0xE1, 0xE1, 0xE1);
        const QColor face = ToQColor(SystemColourId::ButtonFace);
        // Style bits 0x100 or 0x200 give a two-line bevel, sunken (dark top-left) when 0x100 is
        // set and raised otherwise; with neither, a black square with a one-pixel frame.
        if (style & 0x300) {
            const bool sunken = (style & 0x100) != 0;
            const QColor outerTL = sunken ? shadow : light, outerBR = sunken ? light : shadow;
            const QColor innerTL = sunken ? QColor(Qt::black) : face, innerBR = sunken ? face : QColor(Qt::black);
            HorizontalLine(p, y, x, x + d, outerTL);
            VerticalLine(p, x, y, y + d, outerTL);
            HorizontalLine(p, y + d - 1, x, x + d, outerBR);
            VerticalLine(p, x + d - 1, y, y + d, outerBR);
            HorizontalLine(p, y + 1, x + 1, x + d - 1, innerTL);
            VerticalLine(p, x + 1, y + 1, y + d - 1, innerTL);
            HorizontalLine(p, y + d - 2, x + 1, x + d - 1, innerBR);
            VerticalLine(p, x + d - 2, y + 1, y + d - 1, innerBR);
            // Leaves a 2-pixel bevel on each side and fills the interior with the window colour.
            FillGridRect(p, GridRect{x + 2, y + 2, x + d - 2, y + d - 2}, ToQColor(SystemColourId::Window));
        } else {
            FillGridRect(p, GridRect{x, y, x + d, y + d}, Qt::black);
            FillGridRect(p, GridRect{x + 1, y + 1, x + d - 1, y + d - 1}, ToQColor(SystemColourId::Window));
        }
        // Any positive number marks the box checked; zero or a negative value leaves it empty.
        if (cell.GetNumberProperty() > 0) {
            p.save();
            QPen pen(Qt::black);
            // A 2-pixel pen for boxes wider than 9 pixels, 1 pixel otherwise.
            pen.setWidth(d > 9 ? 2 : 1);
            p.setPen(pen);
            // Style bit 0x1000 draws a tick from the left middle down to the bottom centre and up
            // to the top right; otherwise a cross of two diagonals inset 2 pixels.
            if (style & 0x1000) {
                p.drawLine(x + 2, y + d / 2, x + d / 2 - 1, y + d - 3);
                p.drawLine(x + d / 2 - 1, y + d - 3, x + d - 3, y + 2);
            } else {
                p.drawLine(x + 2, y + 2, x + d - 3, y + d - 3);
                p.drawLine(x + d - 3, y + 2, x + 2, y + d - 3);
            }
            p.restore();
        }
    }
    showExtraText = 1;
    DrawCellText(p, GridRect{inner.left + d + 6, inner.top, inner.right, inner.bottom}, 0, cell, selected, current);
}

// Reads the cell into scratch with its flags cleared first, so nothing from an earlier read
// survives, and returns 0 without change for a read-only cell. With parameterFromValue set, the
// old state comes from the bool property and the event parameter carries the new state; otherwise
// the number property decides and the parameter is 0. The number property is always written as 0
// or 1.
int CheckBoxCellType::Toggle(int col, int row, int parameterFromValue)
{
    scratch.flags = 0;
    grid->ReadCell(col, row, scratch);
    if (scratch.Has(CellHasReadOnly) && scratch.readOnly)
        return 0;
    const bool wasOn = parameterFromValue ? scratch.GetBoolProperty() : scratch.GetNumberProperty() != 0;
    scratch.SetNumberProperty(wasOn ? 0 : 1);
    grid->WriteCell(col, row, scratch);
    grid->RedrawCell(col, row);
    grid->NotifyCellType(typeId, col, row, CellEventCheckToggled, parameterFromValue ? (wasOn ? 0 : 1) : 0);
    return 1;
}

// Acts only on release, so one press and release toggles once. The hit test repeats DrawCell's box
// geometry but from the full cell rectangle rather than the bordered inner one; points outside the
// box return 0 so the grid handles them.
int CheckBoxCellType::OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point)
{
    if (down)
        return 0;
    const int d = BoxSide(cellRect.Height());
    const int x = cellRect.left + 3;
    const int y = cellRect.top + (cellRect.Height() - d) / 2;
    if (point.x() < x || point.x() >= x + d || point.y() < y || point.y() >= y + d)
        return 0;
    return Toggle(col, row, 0);
}

// Passes down=1, which OnLeftButton ignores, so a double click never adds a toggle.
int CheckBoxCellType::OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point)
{
    return OnLeftButton(col, row, 1, cellRect, point);
}

// Only a space toggles, and it toggles the sheet's active cell rather than col and row; it returns
// 1 even when Toggle refused a read-only cell, so the space is consumed either way.
int CheckBoxCellType::OnChar(int col, int row, int& character)
{
    if (character != ' ' || !grid || !grid->currentSheet)
        return 0;
    Toggle(grid->currentSheet->activeColumn, grid->currentSheet->activeRow, 1);
    return 1;
}

// Same flags as the check box except that overflow is allowed.
ArrowCellType::ArrowCellType()
{
    enabled = 0;
    canOverflow = 1;
}

// Selected and current cells both take the highlight colour; otherwise the cell's own back colour
// or the window colour.
void ArrowCellType::DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current)
{
    const GridRect inner = DrawBorders(p, rect, cell);
    const QColor back = (selected || current) ? ToQColor(SystemColourId::Highlight)
                                              : (cell.Has(CellHasBackColor) ? ToQColor(cell.backColor) : ToQColor(SystemColourId::Window));
    FillGridRect(p, inner, back);
    // An inner width of 3 or less gets only the background.
    if (inner.Width() <= 3)
        return;
    const QColor ink = cell.Has(CellHasTextColor) ? ToQColor(cell.textColor) : ToQColor(SystemColourId::WindowText);
    // A missing or zero style counts as 0x10. 0x10 and 0x40 point right with one and two arrows,
    // 0x20 and 0x80 point left; any other value leaves the cell filled but empty.
    const int style = cell.Has(CellHasTypeStyle) && cell.typeStyle != 0 ? cell.typeStyle : 0x10;
    int count = 0;
    bool right = true;
    switch (style) {
    case 0x10: count = 1; break;
    case 0x20: count = 1; right = false; break;
    case 0x40: count = 2; break;
    case 0x80: count = 2; right = false; break;
    default: return;
    }
    const int cx = inner.left + inner.Width() / 2;
    const int cy = inner.top + inner.Height() / 2;
    // Each arrow is 4 wide with 2 pixels between arrows, so two arrows span 10: with cx 50, x0 is
    // 45 and the arrows start at 45 and 51.
    const int totalWidth = 4 * count + (count - 1) * 2;
    int x0 = cx - totalWidth / 2;
    for (int a = 0; a < count; ++a, x0 += 6) {
        // A 7-pixel tall, 4-pixel wide triangle of vertical strokes.
        for (int i = 0; i < 4; ++i) {
            // Stroke i spans cy-half to cy+half inclusive: a right arrow uses halves 3, 2, 1, 0,
            // giving heights 7, 5, 3, 1 that narrow to a point at the right; a left arrow reverses
            // the order.
            const int half = right ? 3 - i : i;
            VerticalLine(p, x0 + i, cy - half, cy + half + 1, ink);
        }
    }
}

