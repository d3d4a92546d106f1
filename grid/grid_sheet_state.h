#pragma once
// Everything that describes one sheet of a grid apart from its cells: the
// row and column model, headings, default cells, switches, the data source
// and the selection. The grid and the worksheet code read and write the
// members directly.

#include "grid/cell_properties.h"
#include "grid/grid_rect.h"
#include "grid/grid_selection.h"
#include "grid/slot_table.h"

#include <QPen>

#include <memory>
#include <vector>

class CellEditWnd;
class GridDataSource;
class MemoryDataSource;

struct GridColumn {
    int width = 75;
    GridDataSource* dataSource = nullptr;  // null: the sheet's current one
    std::unique_ptr<CellProperties> columnDefaultCell;
    int sourceColumn = 0;
};

// Limits the grid's operations enforce.
constexpr int MaxColumnCount = 32000;
constexpr int MaxRowsWithOwnHeights = 64000;
constexpr int MaxHeadingSize = 1024;
constexpr int MaxSheetCount = 1024;

// Cursor shapes of the cell area and the headings (values of Qt::CursorShape).
enum class GridCursor { Arrow, SizeWE, SizeNS };

class GridSheetState {
public:
    GridSheetState();
    ~GridSheetState();
    GridSheetState(const GridSheetState&) = delete;
    GridSheetState& operator=(const GridSheetState&) = delete;

    int columnCount = 0;
    int activeColumn = -1;
    int previousActiveColumn = -1;
    int leftColumn = 0;
    int previousLeftColumn = 0;
    int maxLeftColumn = 0;
    int defaultColumnWidth = 75;
    int lastVisibleColumn = 0;
    int cursorColumn = -1;
    std::vector<GridColumn> columns;

    int rowCount = 0;
    int activeRow = -1;
    int previousActiveRow = -1;
    int topRow = 0;
    int previousTopRow = 0;
    int maxTopRow = 0;
    std::vector<int> rowHeights;
    int defaultRowHeight = 20;
    int uniformRowHeights = 0;
    int lastVisibleRow = 0;
    int cursorRow = -1;

    int topHeadingRowCount = 1;
    std::vector<int> topHeadingRowHeights{20};  // entry k: heading row -(k+1)
    int sideHeadingColumnCount = 1;
    std::vector<int> sideHeadingWidths{25};     // entry k: heading column -(k+1)

    CellProperties dataDefaultCell;
    CellProperties headingDefaultCell;
    CellProperties scratchCell;

    int topHeadingHeight = 20;
    int sideHeadingWidth = 40;
    int vScrollBarWidth = 17;
    int hScrollBarHeight = 17;
    int tabBarWidth = 0;
    int visibleWidth = 0;
    int visibleHeight = 0;
    GridRect cellAreaRect, topHeadingRect, sideHeadingRect, cornerRect, tabBarRect, vScrollBarRect, hScrollBarRect;

    int wholeRowSelection = 0;
    int multiSelection = 0;
    int currentCellStyle = 1;
    int borderDepth = 1;
    int popupMenus = 0;
    int cellTooltips = 0;
    int vScrollTooltips = 0;
    int hScrollTooltips = 0;
    int userSizing = 1;
    int fitOnDoubleClick = 1;
    int joinsEnabled = 1;
    int columnDragMove = 0;
    int textOverflow = 1;
    int gridLines = 1;
    int vScrollMode = 0;
    int hScrollMode = 0;
    int dragScrollPower = 0;
    int dragScrollDelay = 200;
    int keyAccelDivisor = 0;
    int keyRepeatDelay = 0;
    int doubleBuffering = 0;
    int lockedColumns = 0;
    int lockedRows = 0;
    int lockedColumnsWidth = 0;
    int lockedRowsHeight = 0;
    const QFont* defaultFont = nullptr;  // not owned
    int sourceIndex = 0;
    GridDataSource* dataSource = nullptr;
    std::unique_ptr<MemoryDataSource> ownDataSource;
    int gestureState = 0;  // 0 none, 1 left button, 2 right button, 3 mouse move
    int gestureKeyFlags = 0;
    GridSelection selection;
    GridCursor arrowCursor = GridCursor::Arrow;
    GridCursor sizeWECursor = GridCursor::SizeWE;
    GridCursor sizeNSCursor = GridCursor::SizeNS;
    CellEditWnd* editWindow = nullptr;
    int textMargin = 4;
    GridSlotTable sheetTable;
    QPen gridLinePen;
    int followMode = 0;

    // Heights and widths honouring the uniform-height switch. A row outside
    // 0..rowCount-1 counts the default height; a column outside
    // 0..columnCount-1 counts 1 pixel.
    int RowHeight(int row) const;
    int ColumnWidth(int col) const;
    // Heading row r < 0 and heading column c < 0 (0 when there is none).
    int HeadingRowHeight(int row) const;
    int HeadingColumnWidth(int col) const;
    // The first shown column from col on: the locked columns, then the
    // columns from leftColumn on. Rows likewise.
    int ShownColumnFrom(int col) const { return col == lockedColumns && col < leftColumn ? leftColumn : col; }
    int ShownRowFrom(int row) const { return row == lockedRows && row < topRow ? topRow : row; }
    // The shown column under x (locked columns, then from leftColumn) and
    // its left edge; false when no column is there. Rows likewise.
    [[nodiscard]] bool ColumnAtX(int x, int& col, int& left) const;
    [[nodiscard]] bool RowAtY(int y, int& row, int& top) const;
    // The data source and column a data column's cells live in.
    GridDataSource* SourceOf(int col) const;
    int SourceColumnOf(int col) const;
};
