#include "grid/drop_list.h"

#include "grid/builtin_cell_types.h"
#include "grid/cell_area_wnd.h"
#include "grid/cell_grid.h"
#include "grid/grid_keys.h"
#include "grid/grid_sheet_state.h"
#include "grid/paint_support.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QStyle>

namespace {

const CellTypeIdentifier DropListIdentifier = {0x44, 0x72, 0x6f, 0x70, 0x4c, 0x69, 0x73, 0x74,
                                               0x43, 0x65, 0x6c, 0x6c, 0x54, 0x79, 0x70, 0x65};

} // namespace

DropListBox::DropListBox(CellGrid* owner, DropListCellType* listType)
    : QListWidget(owner->cellArea)
    , grid(owner)
    , type(listType)
{
    hide();
}

void DropListBox::ChooseCurrent()
{
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    chosen = true;
    const QString text = item->text();
    hide();
    type->Choose(text);
    grid->cellArea->setFocus();
}

void DropListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentItem()) {
            ChooseCurrent();
        } else {
            hide();
            grid->cellArea->setFocus();
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        grid->cellArea->setFocus();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DropListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (currentItem())
        ChooseCurrent();
}

void DropListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    hide();
    type->ListClosed(chosen);
    grid->cellArea->update();
}

// -------------------------------------------------------- the cell type ----

DropListCellType::DropListCellType() = default;

DropListCellType::~DropListCellType() = default;

QString DropListCellType::GetTypeName() const
{
    return QStringLiteral("Standard DropList");
}

const CellTypeIdentifier& DropListCellType::GetTypeId() const
{
    return DropListIdentifier;
}

int DropListCellType::AdjustEditRect(GridRect& rect)
{
    rect.right -= buttonWidth + 1;
    return 0;
}

bool DropListCellType::OnButton(const GridRect& cellRect, QPoint point) const
{
    return point.x() >= cellRect.right - buttonWidth && point.x() < cellRect.right && point.y() >= cellRect.top
        && point.y() < cellRect.bottom;
}

void DropListCellType::DrawCell(QPainter& p, GridRect& rect, int col, int row, CellProperties& cell, int selected, int current)
{
    const bool isCurrent = grid && grid->currentSheet && col == grid->currentSheet->activeColumn
        && row == grid->currentSheet->activeRow;
    const bool plain = cell.Has(CellHasTypeStyle) && (cell.typeStyle & 1) && !isCurrent;
    if (plain) {
        CellType::DrawCell(p, rect, col, row, cell, selected, current);
        return;
    }
    GridRect text = rect;
    text.right -= buttonWidth;
    CellType::DrawCell(p, text, col, row, cell, selected, current);
    const GridRect button{rect.right - buttonWidth, rect.top, rect.right, rect.bottom};
    FillGridRect(p, button, ToQColor(SystemColourId::ButtonFace));
    VerticalLine(p, button.left, button.top, button.bottom, ToQColor(SystemColourId::ButtonShadow));
    const int cx = button.left + button.Width() / 2;
    const int cy = button.top + button.Height() / 2 - 1;
    HorizontalLine(p, cy, cx - 2, cx + 3, Qt::black);
    HorizontalLine(p, cy + 1, cx - 1, cx + 2, Qt::black);
    HorizontalLine(p, cy + 2, cx, cx + 1, Qt::black);
}

int DropListCellType::OnLeftButton(int col, int row, int down, const GridRect& cellRect, QPoint point)
{
    if (down) {
        if (!OnButton(cellRect, point))
            return 0;
        if (list && list->isVisible() && col == openCol && row == openRow) {
            list->hide();
            return 1;
        }
        pressed = 1;
        pressedButton = cellRect;
        grid->RedrawCell(col, row);
        OpenDropList();
        return 1;
    }
    if (pressed) {
        pressed = 0;
        grid->RedrawCell(col, row);
        return 1;
    }
    return 0;
}

int DropListCellType::OnDoubleClick(int col, int row, const GridRect& cellRect, QPoint point)
{
    return OnButton(cellRect, point) ? 1 : 0;
}

int DropListCellType::OnMouseMove(int col, int row, QPoint point, int keyFlags)
{
    if (!(keyFlags & 1) || openCol < 0)
        return 0;
    const int now = OnButton(pressedButton, point) ? 1 : 0;
    if (now != pressed) {
        pressed = now;
        grid->RedrawCell(openCol, openRow);
    }
    return 1;
}

int DropListCellType::OnKeyDown(int col, int row, int& key)
{
    const bool control = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    if (key == GridKeyEnter || (control && key == GridKeyDown)) {
        OpenDropList();
        return 1;
    }
    return 0;
}

int DropListCellType::OnChar(int col, int row, int& character)
{
    // Enter opened the list; every other character, '(' included, goes on.
    return character == '\r' ? 1 : 0;
}

void DropListCellType::OnLeaveCell(int col, int row, CellProperties& cell)
{
    openCol = openRow = -1;
}

void DropListCellType::OpenDropList()
{
    if (!grid || !grid->currentSheet)
        return;
    if (!list)
        list = new DropListBox(grid, this);
    if (list->isVisible())
        return;
    GridSheetState& s = *grid->currentSheet;
    openCol = s.activeColumn;
    openRow = s.activeRow;
    CellProperties cell;
    grid->ReadCellResolved(openCol, openRow, cell);
    const QStringList choices = cell.Has(CellHasText) ? cell.text.split(QLatin1Char('\n')) : QStringList();
    grid->NotifyCellType(typeId, openCol, openRow, CellEventDropListOpening, choices);
    const QFont font = FontOf(cell);
    list->setFont(font);
    const int lineHeight = cell.Has(CellHasFont) || s.defaultFont ? QFontMetrics(font).height() : 12;
    int col = openCol, row = openRow;
    GridRect rect;
    grid->CellBounds(row, rect, col);
    const int lines = std::min(static_cast<int>(choices.size()) + 1, 16);
    const int height = lines * lineHeight + 2;
    const int width = std::max(40, rect.Width() - 10);
    int x = rect.left + 10, y = rect.bottom;
    x = std::max(0, std::min(x, s.visibleWidth - width));
    y = std::max(0, std::min(y, s.visibleHeight - height));
    list->clear();
    list->addItems(choices);
    list->chosen = false;
    list->setGeometry(x, y, width, height);
    list->show();
    list->raise();
    list->setFocus();
}

void DropListCellType::Choose(const QString& choice)
{
    const int col = openCol, row = openRow;
    if (grid->NotifyCellType(typeId, col, row, CellEventDropListChosen, choice)) {
        grid->SetCellText(col, row, choice);
        grid->RedrawCell(col, row);
    }
    openCol = openRow = -1;
}

void DropListCellType::ListClosed(bool chosen)
{
    if (!chosen)
        openCol = openRow = -2;
}
