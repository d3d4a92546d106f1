/*
 * Builds the outer grid widget. It creates the cell area, headings, scroll bars, corner button,
 * sheet tabs, hint window and editor as children, and keeps a list of sheet states; currentSheet
 * is the one every child looks at. SetSheetCount and SwitchSheet change the list or the choice,
 * then PointChildrenAtSheet repoints the children and LayoutChildren places them. LayoutChildren
 * works out each child's rectangle from the sheet's sizes, hides scroll bars that are not needed,
 * and stores the rectangles in the sheet. The remaining methods map cell blocks to pixels for
 * redraws, run the popup menu, place a follow window beside the cursor cell, and give hint text
 * and section colours.
 */
#include "grid/cell_grid.h"

#include "grid/cell_area_wnd.h"
#include "grid/cell_edit_wnd.h"
#include "grid/corner_button_wnd.h"
#include "grid/data_source.h"
#include "grid/follow_window_placement.h"
#include "grid/grid_scroll_bars.h"
#include "grid/grid_sheet_state.h"
#include "grid/heading_wnds.h"
#include "grid/hint_wnd.h"
#include "grid/memory_data_source.h"
#include "grid/paint_support.h"
#include "grid/sheet_tabs_wnd.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QThread>

namespace {

// Keeps nested layouts (a layout that changes the scroll range lays out
// again) from running away.
class DepthGuard {
public:
    // Adds one nesting level for as long as the guard lives; LayoutChildren checks that count
    // before it runs.
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// A null child is ignored; a child with an empty rectangle is hidden, so a scroll bar or tab bar
// sized to zero disappears.
void Place(QWidget* child, const GridRect& r)
{
    if (!child)
        return;
    child->setGeometry(ToQRect(r));
    child->setVisible(!r.IsEmpty());
}

// A window's rectangle on the screen, whether it is a window of its own or
// a child of another.
GridRect ScreenRectOf(const QWidget& widget)
{
    // A top-level window's geometry is already in screen coordinates; a child's position is mapped
    // from its parent.
    const QPoint topLeft = widget.isWindow() || !widget.parentWidget()
                               ? widget.geometry().topLeft()
                               : widget.parentWidget()->mapToGlobal(widget.geometry().topLeft());
    return GridRect{topLeft.x(), topLeft.y(), topLeft.x() + widget.width(), topLeft.y() + widget.height()};
}

void MoveToScreenRect(QWidget& widget, const GridRect& r)
{
    QPoint topLeft(r.left, r.top);
    // For a child widget, the screen point is mapped back into its parent's coordinates.
    if (!widget.isWindow() && widget.parentWidget())
        topLeft = widget.parentWidget()->mapFromGlobal(topLeft);
    widget.setGeometry(topLeft.x(), topLeft.y(), r.Width(), r.Height());
}

} // namespace

CellGrid::CellGrid(QWidget* parent)
    : QWidget(parent)
    , whitePen(QColor(Qt::white))
    , shadowPen(ToQColor(SystemColourId::ButtonShadow))
{
    popupMenu = new QMenu(this);
    cellArea = new CellAreaWnd(this);
    topHeading = new TopHeadingWnd(this);
    sideHeading = new SideHeadingWnd(this);
    vScrollBar = new GridVScrollBar(this);
    hScrollBar = new GridHScrollBar(this);
    cornerButton = new CornerButtonWnd(this);
    tabBar = new SheetTabsWnd(this);
    hintWindow = new HintWnd(this);
    editWnd = new CellEditWnd(this);
    // The focus proxy passes focus given to the grid on to the cell area.
    setFocusProxy(cellArea);
    // Tab reaches the cells; a click on a heading or a bar leaves the
    // focus where it was (the heading itself closes an open editor).
    setFocusPolicy(Qt::TabFocus);
    // SetSheetCount creates the single sheet; the next lines select it and point every child at
    // it.
    SetSheetCount(1);
    currentSheetIndex = 0;
    currentSheet = sheets[0].get();
    PointChildrenAtSheet();
    editing = 0;
    RegisterCellType(&normalType);
    RegisterCellType(&dropListType);
    RegisterCellType(&checkBoxType);
    RegisterCellType(&arrowType);
    repaintEnabled = 1;
    findDialogOpen = findActive = findAcrossColumns = 0;
}

CellGrid::~CellGrid()
{
    // The children go first, while the sheets they look at still exist.
    editing = 0;
    // The editor goes first, with editing cleared and activeEditor reset, so nothing is left
    // pointing at it.
    delete editWnd;
    editWnd = nullptr;
    activeEditor = nullptr;
    delete hintWindow;
    delete tabBar;
    delete cornerButton;
    delete hScrollBar;
    delete vScrollBar;
    delete sideHeading;
    delete topHeading;
    delete cellArea;
    hintWindow = nullptr;
    tabBar = nullptr;
    cornerButton = nullptr;
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    sideHeading = nullptr;
    topHeading = nullptr;
    cellArea = nullptr;
    // The sheets are still alive here; their selection and their own data source lose their
    // pointers back to the grid.
    for (auto& sheet : sheets) {
        sheet->selection.grid = nullptr;
        if (sheet->ownDataSource)
            sheet->ownDataSource->grid = nullptr;
    }
}

bool CellGrid::CreateGridWindow(const GridRect& rect, QWidget* parent, int id)
{
    if (parent && parentWidget() != parent)
        setParent(parent);
    setObjectName(QStringLiteral("grid%1").arg(id));
    setGeometry(ToQRect(rect));
    // Cell tooltips are read from the current sheet only here.
    cellArea->tooltipsEnabled = currentSheet->cellTooltips != 0 ? 1 : 0;
    show();
    vScrollBar->EnableToolTipsFromHintFlag();
    hScrollBar->EnableToolTipsFromHintFlag();
    // Layout runs once the widget is shown with its size; then the setup notifications run for the
    // grid and for sheet 0.
    LayoutChildren();
    NotifySetup();
    NotifySheetSetup(0);
    return true;
}

void CellGrid::PointChildrenAtSheet()
{
    printer->grid = this;
    printer->sheet = currentSheet;
    cellArea->sheet = currentSheet;
    topHeading->sheet = currentSheet;
    sideHeading->sheet = currentSheet;
    cornerButton->sheet = currentSheet;
    vScrollBar->sheet = currentSheet;
    hScrollBar->sheet = currentSheet;
    tabBar->sheet = currentSheet;
}

int CellGrid::SetSheetCount(int count)
{
    // A count outside 1 to MaxSheetCount returns 1 and changes nothing.
    if (count < 1 || count > MaxSheetCount)
        return 1;
    GridSheetState* previous = currentSheet;
    // Sheets beyond the new count are dropped from the end, which may include the current one.
    while (static_cast<int>(sheets.size()) > count)
        sheets.pop_back();
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    while (static_cast<int>(sheets.size()) < count) {
        // Each new sheet points back at the grid and the editor and gets the style's scroll bar
        // extent; currentSheet points at it while NotifySheetSetup(index) runs.
        auto sheet = std::make_unique<GridSheetState>();
        sheet->selection.grid = this;
        sheet->ownDataSource->grid = this;
        sheet->editWindow = editWnd;
        sheet->vScrollBarWidth = barExtent;
        sheet->hScrollBarHeight = barExtent;
        const int index = static_cast<int>(sheets.size());
        sheets.push_back(std::move(sheet));
        currentSheet = sheets.back().get();
        NotifySheetSetup(index);
    }
    sheetCount = count;
    // The previous current sheet stays current if it survived. Otherwise, or when the current
    // index is past the new count, the last sheet becomes current, and SwitchSheet is called only
    // if there was a previous sheet. For example, with three sheets, sheet 2 current and a new
    // count of 2, sheet 1 becomes current through SwitchSheet(1, 1).
    bool previousKept = false;
    for (auto& sheet : sheets)
        previousKept = previousKept || sheet.get() == previous;
    currentSheet = previousKept ? previous : nullptr;
    if (currentSheetIndex >= count || !currentSheet) {
        currentSheet = sheets[static_cast<std::size_t>(count - 1)].get();
        if (previous)
            SwitchSheet(count - 1, 1);
    }
    return 0;
}

int CellGrid::SwitchSheet(int index, int repaint)
{
    if (index < 0 || index >= sheetCount)
        return 1;
    // With repaint 0, painting is suspended during the switch and the earlier setting is restored
    // afterward.
    const int wasEnabled = repaintEnabled;
    if (!repaint)
        repaintEnabled = 0;
    cellArea->setFocus();
    GridSheetState* next = sheets[static_cast<std::size_t>(index)].get();
    // The tab bar width carries over to the next sheet, so the tabs keep their size.
    if (currentSheet && currentSheet != next)
        next->tabBarWidth = currentSheet->tabBarWidth;
    currentSheet = next;
    currentSheetIndex = index;
    PointChildrenAtSheet();
    // The value -1 marks that there is no earlier scroll position; LayoutChildren then stores the
    // new sheet's position.
    currentSheet->previousTopRow = -1;
    currentSheet->previousLeftColumn = -1;
    LayoutChildren();
    if (!repaint)
        repaintEnabled = wasEnabled;
    return 0;
}

void CellGrid::LayoutChildren()
{
    // At most three nested layouts run, at depths 0, 1 and 2; deeper calls, and calls with no
    // sheet, return at once.
    if (layoutDepth_ > 2 || !currentSheet)
        return;
    DepthGuard guard(layoutDepth_);
    GridSheetState& s = *currentSheet;
    if (QApplication::focusWidget() == this)
        cellArea->setFocus();

    const int W = width();
    const int H = height();
    // The bar sizes are zeroed in the sheet below only for this layout, so they are saved here and
    // restored at the end.
    const int savedV = s.vScrollBarWidth;
    const int savedHb = s.hScrollBarHeight;
    const int savedTb = s.tabBarWidth;

    const int A = W - s.sideHeadingWidth;
    // A visible tab bar is kept between 4 pixels and 30 pixels less than the room right of the
    // side heading; for example, a room of 200 turns a tab bar of 250 into 170.
    if (s.tabBarWidth > 0) {
        s.tabBarWidth = std::min(s.tabBarWidth, A - 30);
        s.tabBarWidth = std::max(s.tabBarWidth, 4);
    }
    int Cw = 0;
    // Widths are summed only until they pass the room A, because only whether they fit matters;
    // rows are summed against B the same way.
    for (int c = 0; c < s.columnCount && Cw <= A; ++c)
        Cw += s.ColumnWidth(c);
    const int B = H - s.topHeadingHeight;
    int Rh = 0;
    for (int r = 0; r < s.rowCount && Rh <= B; ++r)
        Rh += s.RowHeight(r);

    // The vertical bar is dropped when the rows fit and either the columns fit too or the rows
    // still fit with a horizontal bar's height taken off. For example, with B 300, rows 280 and a
    // bar of 17, 280 is less than 283, so the bar is dropped even if the columns overflow.
    if (Rh < B && (Cw < A || Rh < B - s.hScrollBarHeight))
        s.vScrollBarWidth = 0;
    if (Cw < A && s.tabBarWidth < 1 && (Rh < B || Cw < A - savedV))
        s.hScrollBarHeight = 0;

    const int V = s.vScrollBarWidth, Hb = s.hScrollBarHeight, T = s.topHeadingHeight, S = s.sideHeadingWidth;
    const int Tb = s.tabBarWidth;
    // The vertical bar runs down to the horizontal bar. The horizontal bar and the tabs share the
    // bottom strip, with the tabs on the left. The headings, corner and cells fill the rest.
    GridRect vBar{W - V, 0, W, H - Hb};
    GridRect hBar{Tb, H - Hb, W - V, H};
    GridRect tabs{0, H - Hb, Tb, H};
    GridRect top{S, 0, W - V, T};
    GridRect side{0, T, S, H - Hb};
    GridRect corner{0, 0, S, T};
    GridRect cells{S, T, W - V, H - Hb};
    s.visibleWidth = std::max(0, cells.Width());
    s.visibleHeight = std::max(0, cells.Height());

    // AdjustChildRects gets the rectangles before they are stored in the sheet and used to place
    // the children.
    AdjustChildRects(cells, top, side, corner, vBar, hBar, tabs);
    s.cellAreaRect = cells;
    s.topHeadingRect = top;
    s.sideHeadingRect = side;
    s.cornerRect = corner;
    s.vScrollBarRect = vBar;
    s.hScrollBarRect = hBar;
    s.tabBarRect = tabs;

    // While the tabs are being sized (tabSizing 1), only the bottom strip is placed and redrawn;
    // otherwise every child is placed, the scroll limits are recomputed and all parts are
    // repainted.
    if (tabSizing == 1) {
        Place(hScrollBar, hBar);
        Place(tabBar, tabs);
        tabBar->update();
        hScrollBar->UpdateHScrollBar();
    } else {
        Place(cellArea, cells);
        Place(topHeading, top);
        Place(sideHeading, side);
        Place(cornerButton, corner);
        Place(vScrollBar, vBar);
        Place(hScrollBar, hBar);
        Place(tabBar, tabs);
        UpdateMaxTopRow();
        UpdateMaxLeftColumn();
        RepaintAllParts();
    }
    s.vScrollBarWidth = savedV;
    s.hScrollBarHeight = savedHb;
    s.tabBarWidth = savedTb;
    // The current top row and left column become the previous scroll position.
    s.previousTopRow = s.topRow;
    s.previousLeftColumn = s.leftColumn;
}

void CellGrid::RepaintAllParts()
{
    // Nothing is repainted while repaintEnabled is 0, as during the layout in resizeEvent.
    if (!repaintEnabled || !currentSheet)
        return;
    cellArea->update();
    FitSideHeadingColumns();
    cornerButton->update();
    vScrollBar->UpdateVScrollBar();
    hScrollBar->UpdateHScrollBar();
    tabBar->update();
    FitTopHeadingRows();
}

void CellGrid::RepaintWholeGrid()
{
    RepaintAllParts();
}

void CellGrid::QueueCellRedraw(int firstCol, int firstRow, int lastCol, int lastRow)
{
    if (!currentSheet)
        return;
    const GridSheetState& s = *currentSheet;
    // The pixels of the visible part of the block.
    int left = -1, right = -1, top = -1, bottom = -1;
    int x = 0;
    for (int c = 0; c < s.columnCount && x < s.visibleWidth; ++c) {
        // After the locked columns, scrolled-away columns are skipped by jumping to leftColumn, so
        // x follows the columns as shown; for example, with one locked column of width 50 and
        // leftColumn 4, column 4 starts at x 50.
        if (c == s.lockedColumns && c < s.leftColumn)
            c = s.leftColumn;
        if (c >= s.columnCount)
            break;
        const int w = s.ColumnWidth(c);
        if (c >= firstCol && c <= lastCol) {
            if (left < 0)
                left = x;
            right = x + w;
        }
        x += w;
    }
    // A block reaching past the last column also covers the empty space right of the columns, up
    // to the visible width; rows below are handled the same way.
    if (lastCol >= s.columnCount && x < s.visibleWidth) {
        if (left < 0)
            left = x;
        right = s.visibleWidth;
    }
    int y = 0;
    for (int r = 0; r < s.rowCount && y < s.visibleHeight; ++r) {
        if (r == s.lockedRows && r < s.topRow)
            r = s.topRow;
        if (r >= s.rowCount)
            break;
        const int h = s.RowHeight(r);
        if (r >= firstRow && r <= lastRow) {
            if (top < 0)
                top = y;
            bottom = y + h;
        }
        y += h;
    }
    if (lastRow >= s.rowCount && y < s.visibleHeight) {
        if (top < 0)
            top = y;
        bottom = s.visibleHeight;
    }
    // Nothing is queued when no column or no row of the block is on screen.
    if (left < 0 || top < 0)
        return;
    cellArea->update(QRect(left, top, right - left, bottom - top));
}

int CellGrid::PopupMenu(int col, int row, int section, QPoint globalPoint)
{
    // The result is 1 with no sheet or with menus off, 2 when AllowMenu refuses, 3 for a negative
    // command id, and otherwise 0, with a positive id handled.
    if (!currentSheet || !currentSheet->popupMenus)
        return 1;
    MergeOrigin(scratchCell, row, col);
    if (!AllowMenu(col, row, section))
        return 2;
    // The cell and section are kept so HandleMenuCommand can pass them on.
    lastMenuColumn = col;
    lastMenuRow = row;
    lastMenuSection = section;
    const int id = TrackPopup(*popupMenu, globalPoint);
    if (id < 0)
        return 3;
    if (id > 0)
        HandleMenuCommand(id);
    return 0;
}

void CellGrid::HandleMenuCommand(int commandId)
{
    // Only ids from 1000 up reach NotifyMenuCommand; smaller ids are ignored.
    if (commandId >= 1000)
        NotifyMenuCommand(lastMenuColumn, lastMenuRow, lastMenuSection, commandId);
}

int CellGrid::TrackPopup(QMenu& menu, QPoint globalPoint)
{
    // An empty menu is not shown and gives 0; otherwise the id is the chosen action's data as an
    // int, which is 0 when nothing is chosen.
    if (menu.isEmpty())
        return 0;
    QAction* chosen = menu.exec(globalPoint);
    return chosen ? chosen->data().toInt() : 0;
}

void CellGrid::ShowMessageBox(const QString& text, const QString& caption)
{
    QMessageBox::information(this, caption, text);
}

void CellGrid::SleepMs(int milliseconds)
{
    // This blocks the calling thread; zero or a negative value does nothing.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void CellGrid::PlaceFollowWindow()
{
    if (!followWindow || !currentSheet)
        return;
    GridSheetState& s = *currentSheet;
    int row = s.cursorRow, col = s.cursorColumn;
    GridRect cell;
    // If the cursor cell has no bounds, the follow window stays where it is.
    if (CellBounds(row, cell, col) != 0)
        return;
    const QPoint origin = cellArea->mapToGlobal(QPoint(cell.left, cell.top));
    const GridRect cellOnScreen{origin.x(), origin.y(), origin.x() + cell.Width(), origin.y() + cell.Height()};
    const GridRect before = ScreenRectOf(*followWindow);
    GridRect proposed = before;
    // In follow mode 1, the window keeps its size and starts with its top level with the cell and
    // its left edge 30 pixels past the cell's right edge; in any other mode it starts where it is.
    // FollowWindowRect then fits it against the cell and the screen.
    if (s.followMode == 1) {
        const int left = cellOnScreen.right + 30;
        proposed = GridRect{left, cellOnScreen.top, left + before.Width(), cellOnScreen.top + before.Height()};
    }
    proposed = FollowWindowRect(proposed, cellOnScreen, FollowScreenRect());
    AdjustFollowWindow(before, proposed);
    MoveToScreenRect(*followWindow, proposed);
    RepaintAllParts();
}

GridRect CellGrid::FollowScreenRect()
{
    // The screen used is the one under the centre of the cell area, or else the grid's own screen;
    // with neither, a huge rectangle is returned, which sets no real limit.
    const QPoint centre = cellArea->mapToGlobal(cellArea->rect().center());
    QScreen* at = QGuiApplication::screenAt(centre);
    if (!at)
        at = screen();
    if (!at)
        return GridRect{-1000000, -1000000, 1000000, 1000000};
    return ToGridRect(at->availableGeometry());
}

int CellGrid::QueryCellHint(int col, int row, int kind, QString& text)
{
    // The hint is the column and row numbers for any kind, and the result is always 1.
    text = QStringLiteral("Col:%1 Row:%2").arg(col).arg(row);
    return 1;
}

ColourRef CellGrid::QueryBackColor(int section)
{
    // The cell area uses the window colour; every other section uses the button face colour.
    return SystemColour(section == SectionCellArea ? SystemColourId::Window : SystemColourId::ButtonFace);
}

void CellGrid::DrawFocusFrame(QPainter& painter, GridRect rect)
{
    // A 1-pixel drawRect of width w covers w+1 pixels, so the frame spans left to right-2; for
    // example, a cell from 0 to 20 gets a frame from x 0 to 18.
    rect.right -= 1;
    rect.bottom -= 1;
    if (rect.Width() < 1 || rect.Height() < 1)
        return;
    painter.save();
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    painter.restore();
}

void CellGrid::resizeEvent(QResizeEvent* event)
{
    // Painting is suspended while the children are laid out for the new size, and then turned back
    // on.
    QWidget::resizeEvent(event);
    update();
    repaintEnabled = 0;
    LayoutChildren();
    repaintEnabled = 1;
}

void CellGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the button face colour is painted here; it shows wherever the children do not cover the
    // grid.
    p.fillRect(rect(), ToQColor(SystemColourId::ButtonFace));
}

void CellGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // On a palette change, each registered cell type is told, and empty slots are skipped.
    for (int i = 0; i < cellTypes.usedCount; ++i) {
        if (auto* type = static_cast<CellType*>(cellTypes.ObjectAt(i)))
            type->OnSystemColorsChanged();
    }
}
