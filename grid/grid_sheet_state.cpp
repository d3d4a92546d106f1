#include "grid/grid_sheet_state.h"

#include "grid/memory_data_source.h"

#include <QColor>

GridSheetState::GridSheetState()
    : ownDataSource(std::make_unique<MemoryDataSource>())
{
    headingDefaultCell.flags = CellHasBackColor | CellHasBorder | CellHasAlign;
    headingDefaultCell.backColor = SystemColour(SystemColourId::ButtonFace);
    headingDefaultCell.border = BorderRaised;
    headingDefaultCell.align = AlignCentre | AlignVCentre;
    dataSource = ownDataSource.get();
    selection.sheet = this;
    QPen pen(QColor(0xDC, 0xDC, 0xDC));
    pen.setWidth(1);
    pen.setCosmetic(true);
    gridLinePen = pen;
}

GridSheetState::~GridSheetState()
{
    selection.grid = nullptr;
    selection.ClearSelection();
}

int GridSheetState::RowHeight(int row) const
{
    if (uniformRowHeights || row < 0 || row >= rowCount || row >= static_cast<int>(rowHeights.size()))
        return defaultRowHeight;
    return rowHeights[static_cast<std::size_t>(row)];
}

int GridSheetState::ColumnWidth(int col) const
{
    if (col < 0 || col >= columnCount || col >= static_cast<int>(columns.size()))
        return 1;
    return columns[static_cast<std::size_t>(col)].width;
}

int GridSheetState::HeadingRowHeight(int row) const
{
    const int k = -row - 1;
    if (k < 0 || k >= static_cast<int>(topHeadingRowHeights.size()))
        return 0;
    return topHeadingRowHeights[static_cast<std::size_t>(k)];
}

int GridSheetState::HeadingColumnWidth(int col) const
{
    const int k = -col - 1;
    if (k < 0 || k >= static_cast<int>(sideHeadingWidths.size()))
        return 0;
    return sideHeadingWidths[static_cast<std::size_t>(k)];
}

GridDataSource* GridSheetState::SourceOf(int col) const
{
    if (col >= 0 && col < columnCount && col < static_cast<int>(columns.size())) {
        GridDataSource* own = columns[static_cast<std::size_t>(col)].dataSource;
        if (own)
            return own;
    }
    return dataSource;
}

int GridSheetState::SourceColumnOf(int col) const
{
    if (col >= 0 && col < columnCount && col < static_cast<int>(columns.size()))
        return columns[static_cast<std::size_t>(col)].sourceColumn;
    return col;
}

bool GridSheetState::ColumnAtX(int x, int& col, int& left) const
{
    if (x < 0)
        return false;
    int sum = 0;
    for (int c = ShownColumnFrom(0); c < columnCount; c = ShownColumnFrom(c + 1)) {
        const int w = ColumnWidth(c);
        if (sum + w > x) {
            col = c;
            left = sum;
            return true;
        }
        sum += w;
    }
    return false;
}

bool GridSheetState::RowAtY(int y, int& row, int& top) const
{
    if (y < 0)
        return false;
    int sum = 0;
    for (int r = ShownRowFrom(0); r < rowCount; r = ShownRowFrom(r + 1)) {
        const int h = RowHeight(r);
        if (sum + h > y) {
            row = r;
            top = sum;
            return true;
        }
        sum += h;
    }
    return false;
}
