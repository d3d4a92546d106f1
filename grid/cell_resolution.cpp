/*
 * Builds a cell's display properties. The base is the heading default for heading or out-of-range
 * cells, else any column default. Rows past the end stop there. Otherwise the data source, the
 * read hook, the provider and the style cell each add to it in turn.
 */
#include "grid/cell_resolution.h"

#include "grid/cell_properties.h"
#include "grid/data_source.h"
#include "grid/grid_hooks.h"
#include "grid/grid_sheet_state.h"

int ResolveCell(const GridSheetState& sheet, GridHooks& hooks, int col, int row, CellProperties& cell)
{
    cell.flags = 0;
    const bool dataColumn = col >= 0 && col < sheet.columnCount && col < static_cast<int>(sheet.columns.size());
    if (col < 0 || row < 0 || !dataColumn) {
        cell = sheet.headingDefaultCell;
    } else if (const CellProperties* base = sheet.columns[static_cast<std::size_t>(col)].columnDefaultCell.get()) {
        cell = *base;
    }
    if (row >= sheet.rowCount)
        return 0;
    if (GridDataSource* source = sheet.SourceOf(col))
        source->FetchCell(sheet.SourceColumnOf(col), row, cell);
    hooks.NotifyCellRead(col, row, cell);
    if (cell.Has(CellHasProvider) && cell.provider)
        cell.provider->ProvideCell(cell);
    if (cell.Has(CellHasStyleCell) && cell.styleCell)
        OverlayProperties(*cell.styleCell, cell);
    return 0;
}
