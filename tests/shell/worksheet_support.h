// Small helpers of the worksheet tests: a fresh worksheet and cell reads.
#pragma once

#include "grid/grid_sheet_state.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include <QString>

#include <memory>
#include <string>

// A worksheet in a free-standing view, deleted with the holder.
struct TestSheet {
    std::unique_ptr<CKelvaneView> view;
    WorksheetGrid* grid = nullptr;

    TestSheet()
    {
        CKelvaneDoc* doc = NewWorksheet();
        view.reset(doc->view);
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        grid = doc->worksheet;
    }
    WorksheetGrid& operator*() { return *grid; }
    WorksheetGrid* operator->() { return grid; }
};

inline CellProperties CellAt(WorksheetGrid& grid, int col, int row)
{
    CellProperties cell;
    grid.ReadCell(col, row, cell);
    return cell;
}

inline std::string TextAt(WorksheetGrid& grid, int col, int row)
{
    return CellAt(grid, col, row).text.toStdString();
}

inline std::string ExtraAt(WorksheetGrid& grid, int col, int row)
{
    return CellAt(grid, col, row).extraText.toStdString();
}

inline int RowCount(WorksheetGrid& grid)
{
    return grid.currentSheet->rowCount;
}
