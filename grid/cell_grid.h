#pragma once
// The grid control: a window of cells with headings, a corner button and
// two scroll bars that count rows and columns. It reports everything that
// happens through virtual notification hooks whose defaults do nothing or
// agree; an owner derives from it and overrides the hooks it needs.
//
// Operations return int codes: 0 success, 1 out of range or nothing to do,
// 2 refused by a hook or the data source, 3 a further failure. Negative
// indexes address heading cells (row -1, column -1, the corner (-1, -1)).

#include "grid/builtin_cell_types.h"
#include "grid/cell_properties.h"
#include "grid/cell_type.h"
#include "grid/grid_hooks.h"
#include "grid/grid_printer.h"
#include "grid/grid_rect.h"
#include "grid/slot_table.h"

#include <QPen>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

class CellAreaWnd;
class CellEditWnd;
class CornerButtonWnd;
class GridHScrollBar;
class GridSheetState;
class GridVScrollBar;
class HintWnd;
class QMenu;
class QPainter;
class SideHeadingWnd;
class SheetTabsWnd;
class TopHeadingWnd;

// Where a grid event happened.
enum GridSection {
    SectionCellArea = 1,
    SectionTopHeading = 2,
    SectionSideHeading = 3,
    SectionCorner = 4,
    SectionHScrollBar = 5,
    SectionVScrollBar = 6,
    SectionTabBar = 7,
};

// What a find-and-replace request asks for.
struct FindRequest {
    QString findText;
    QString replaceText;
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;
    bool replace = false;
    bool replaceAll = false;
    bool dialogTerm = false;
};

class CellGrid : public QWidget, public GridHooks {
    Q_OBJECT

public:
    explicit CellGrid(QWidget* parent = nullptr);
    ~CellGrid() override;

    // Places the grid in its parent, then NotifySetup and NotifySheetSetup(0).
    [[nodiscard]] bool CreateGridWindow(const GridRect& rect, QWidget* parent, int id);

    // ---- state the owner reads and writes ----
    int constructionFailed = 0;
    GridSlotTable fontTable;
    GridSlotTable bitmapTable;
    GridSlotTable cellTypes;
    CellType normalType;
    DropListCellType dropListType;
    CheckBoxCellType checkBoxType;
    ArrowCellType arrowType;
    GridPrinter* printer = &ownPrinter_;  // margins 12 mm, frame lines on
    QMenu* popupMenu = nullptr;  // empty; the owner fills it in AllowMenu
    int lastMenuColumn = -1;
    int lastMenuRow = -1;
    int lastMenuSection = 0;
    CellProperties scratchCell;
    std::vector<std::unique_ptr<GridSheetState>> sheets;
    int currentSheetIndex = 0;
    int sheetCount = 0;
    int repaintEnabled = 1;
    GridSheetState* currentSheet = nullptr;
    CellAreaWnd* cellArea = nullptr;
    TopHeadingWnd* topHeading = nullptr;
    SideHeadingWnd* sideHeading = nullptr;
    CornerButtonWnd* cornerButton = nullptr;
    GridVScrollBar* vScrollBar = nullptr;
    GridHScrollBar* hScrollBar = nullptr;
    HintWnd* hintWindow = nullptr;
    SheetTabsWnd* tabBar = nullptr;
    int tabSizing = 0;
    QWidget* followWindow = nullptr;
    CellEditWnd* editWnd = nullptr;
    int editing = 0;
    int editRow = -1;
    int editColumn = -1;
    CellEditWnd* activeEditor = nullptr;
    CellProperties editCell;
    QPen whitePen;
    QPen shadowPen;
    int findDialogOpen = 0;
    int findActive = 0;
    int findAcrossColumns = 0;

    // ---- layout and repainting ----
    void LayoutChildren();
    void RepaintAllParts();
    int SetSheetCount(int count);
    int SwitchSheet(int index, int repaint);
    // Opens the popup menu for a cell of a section at a global point.
    int PopupMenu(int col, int row, int section, QPoint globalPoint);
    // A command chosen from the popup menu.
    void HandleMenuCommand(int commandId);
    void PlaceFollowWindow();

    // ---- cells ----
    int ReadCell(int col, int row, CellProperties& cell);
    int ReadCellResolved(int col, int row, CellProperties& cell);
    int WriteCell(int col, int row, CellProperties& cell);
    int SetCellText(int col, int row, const QString& text);
    int SetCellTypeId(int col, int row, int id);
    int MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow);
    int MergeOrigin(CellProperties& scratch, int& row, int& col);
    int MergeExtent(int& col, int& row, int& lastCol, int& lastRow);
    int RegisterCellType(CellType* type);
    CellType* CellTypeOf(const CellProperties& cell);
    CellType* CellTypeAt(int col, int row);

    // ---- rows and columns ----
    int SetRowCount(int count, int repaint);
    int InsertGridRow(int row);
    int AppendGridRow();
    int DeleteGridRow(int row);
    int SetColumnCount(int count, int repaint);
    int SetColumnWidth(int col, int width);
    // Moves a column (its width, default cell and cells) to another
    // position; the columns between shift by one. Result 1 when either
    // position is outside the columns.
    int MoveColumn(int from, int to);
    int FitColumnsToContent(int firstCol, int lastCol, int rowLimit, int includeHeadings);
    int SortRowsByColumn(int col, int packed);
    int SelectRange(int firstCol, int firstRow, int lastCol, int lastRow);
    int BeginCellEdit(int col, int row, int firstChar);
    int EndCellEdit(int move, int nextCol, int nextRow, int cancelled, const QString& text);

    // ---- headings ----
    int SetTopHeadingHeight(int height);
    int SetSideHeadingWidth(int width);
    int SetSideHeadingColumnWidth(int col, int width);
    void FitTopHeadingRows();
    void FitSideHeadingColumns();
    GridRect TopHeadingCellRect(int row, int col);
    GridRect SideHeadingCellRect(int row, int col);

    // ---- cursor moves and scrolling ----
    int MoveCurrentCell(int col, int row);
    // The same without scrolling the view: a cell pressed with the mouse
    // stays under the pointer until the button is released, and
    // BringCursorIntoView scrolls then.
    int MoveCurrentCellKeepingView(int col, int row);
    void BringCursorIntoView();
    int MoveCurrentRowTo(int row);
    int MoveCurrentColumnTo(int col);
    int EnsureRow(int& row);
    int EnsureColumn(int& col);
    void ScrollRowIntoView();
    void ScrollColumnIntoView();
    void UpdateMaxTopRow();
    void UpdateMaxLeftColumn();
    int ScrollTopRowTo(int row);
    int ScrollLeftColumnTo(int col);
    void AfterCellMove();
    // Runs the selection gesture in progress at the cursor cell (a press
    // on the cell the cursor is already on does not move it).
    void ApplySelectionGesture();
    int HitTestCell(int x, int y, int& col, int& row, GridRect& rect);
    int CellBounds(int& row, GridRect& rect, int& col);
    void RedrawCell(int col, int row);
    void UpdateLockedRowsHeight();
    void UpdateLockedColumnsWidth();
    // Edges of a column and a row in the cell area (scrolled-away ones at
    // the end of the locked part).
    int ColumnLeft(int col) const;
    int RowTop(int row) const;

    // ---- find ----
    // Handles one request of a find-and-replace dialog; result 1 when the
    // dialog closed.
    int OnFindReplace(const FindRequest& request);

    // ---- repaint requests of the model parts ----
    void QueueCellRedraw(int firstCol, int firstRow, int lastCol, int lastRow) override;
    void RepaintWholeGrid() override;

    // ---- seams for modal interaction ----
    // Shows the popup menu and returns the chosen command id (0 for none,
    // -1 when it could not be shown).
    virtual int TrackPopup(QMenu& menu, QPoint globalPoint);
    virtual void ShowMessageBox(const QString& text, const QString& caption);
    virtual void SleepMs(int milliseconds);
    // The screen area the follow window stays on (the screen the cells are
    // on, less its panels).
    virtual GridRect FollowScreenRect();

    // ---- notification hooks ----
    virtual void NotifyFocus(int section) {}
    virtual void NotifySetup() {}
    virtual void NotifySheetSetup(int sheetIndex) {}
    virtual int AllowCellMove(int oldCol, int oldRow, int newCol, int newRow) { return 1; }
    virtual int AllowViewMove(int oldLeft, int oldTop, int newLeft, int newTop) { return 1; }
    virtual void RequestMoreRows(int rowCount, int needed, int value) {}
    // Kept free for later hooks; the grid never calls it.
    virtual void ReservedHookA(int, int) {}
    virtual int AllowColumnSizing(int col) { return 1; }
    virtual void NotifyColumnSizing(int col, int& width) {}
    virtual void NotifyColumnSized(int col, int& width) {}
    virtual int AllowRowSizing(int row) { return 1; }
    virtual void NotifyRowSizing(int row, int& height) {}
    virtual void NotifyRowSized(int row, int& height) {}
    virtual int AllowTopHeadingSizing() { return 1; }
    virtual int AllowSideHeadingSizing() { return 1; }
    virtual int NotifyTopHeadingSizing(int& total) { return 1; }
    virtual int NotifySideHeadingSizing(int& total) { return 1; }
    virtual int NotifyTopHeadingSized(int& total) { return 1; }
    virtual int NotifySideHeadingSized(int& total) { return 1; }
    virtual void NotifyColumnChange(int oldCol, int newCol) {}
    virtual void NotifyRowChange(int oldRow, int newRow) {}
    virtual void NotifyCellChange(int oldCol, int newCol, int oldRow, int newRow) {}
    virtual void NotifyLeftColumnChange(int oldLeft, int newLeft) {}
    virtual void NotifyTopRowChange(int oldTop, int newTop) {}
    virtual void NotifyCellLeftButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCellRightButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCellDoubleClick(int col, int row, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCellMouseMove(int col, int row, QPoint point, int keyFlags, int handled) {}
    virtual void NotifyTopHeadingLeftButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyTopHeadingRightButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyTopHeadingDoubleClick(int col, int row, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifySideHeadingLeftButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifySideHeadingRightButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifySideHeadingDoubleClick(int col, int row, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCornerLeftButton(int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCornerRightButton(int down, const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyCornerDoubleClick(const GridRect& rect, QPoint point, int handled) {}
    virtual void NotifyKeyDown(int& key, int handled) {}
    virtual void NotifyChar(int& character, int handled) {}
    // NotifyCellRead and CompareCells come from GridHooks.
    virtual void NotifyCellWrite(int col, int row, CellProperties& cell) {}
    // Kept free for later hooks; the grid never calls it.
    virtual void ReservedHookB(int, int, int) {}
    virtual int NotifyCellType(int typeId, int col, int row, int eventCode, const QVariant& parameter) { return 1; }
    virtual int AllowEditStart(int col, int row, CellEditWnd*& edit) { return 1; }
    virtual int AllowEditChar(int col, int row, CellEditWnd* edit, int& character) { return 1; }
    virtual int AllowEditFinish(int col, int row, CellEditWnd* edit, const QString& text, int cancelled) { return 1; }
    virtual int QueryEditNextCell(int col, int row, int& nextCol, int& nextRow) { return 1; }
    virtual void NotifyMenuCommand(int col, int row, int section, int commandId) {}
    virtual int AllowMenu(int col, int row, int section) { return 1; }
    virtual int QueryCellHint(int col, int row, int kind, QString& text);
    virtual int QueryVScrollHint(int position, QString& text) { return 1; }
    virtual int QueryHScrollHint(int position, QString& text) { return 1; }
    virtual void NotifyPaintDC(QPainter* painter, QPainter* second, int section) {}
    virtual void AdjustChildRects(GridRect& cellAreaRect, GridRect& topHeadingRect, GridRect& sideHeadingRect,
                                  GridRect& cornerRect, GridRect& vScrollBarRect, GridRect& hScrollBarRect,
                                  GridRect& tabBarRect) {}
    virtual void NotifyTabSelected(int data) {}
    virtual ColourRef QueryBackColor(int section);
    virtual void DrawFocusFrame(QPainter& painter, GridRect rect);
    virtual void NotifyFocusLost(int section) {}
    virtual int AllowColumnMove(int col) { return 1; }
    virtual int NotifyColumnMoved(int col, int newPosition) { return 1; }
    virtual void AdjustFollowWindow(const GridRect& before, GridRect& proposed) {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override { return false; }

private:
    void PointChildrenAtSheet();
    // The part of AfterCellMove after the active cell is settled: the
    // announcements, the follow window and the repaints.
    void AnnounceMove();
    int layoutDepth_ = 0;
    bool keepViewOnMove_ = false;
    GridPrinter ownPrinter_;
};
