#pragma once
// What the grid's model parts (data source, selection, cell resolution) ask
// of the grid that owns them. CellGrid implements it; model tests use a
// small stand-in.

#include "grid/compare_cells.h"

class CellProperties;

class GridHooks {
public:
    virtual ~GridHooks() = default;

    // Every resolved read, after the stored layer; may change the cell.
    virtual void NotifyCellRead(int col, int row, CellProperties& cell) {}
    // Every comparison of a sort.
    virtual int CompareCells(const CellProperties* a, const CellProperties* b, int sortFlags)
    {
        return DefaultCompareCells(a, b, sortFlags);
    }
    // Queues a block of cells (inclusive) for repainting.
    virtual void QueueCellRedraw(int firstCol, int firstRow, int lastCol, int lastRow) {}
    // Repaints every part of the grid.
    virtual void RepaintWholeGrid() {}
};
