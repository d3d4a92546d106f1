#include "shell/worksheet/ephemeris_layout.h"

#include "grid/grid_sheet_state.h"
#include "shell/worksheet/column_name_tables.h"
#include "shell/worksheet/display_units.h"
#include "shell/worksheet/ephemeris_row_format.h"
#include "shell/worksheet/sheet_groups.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include <algorithm>

namespace {

void WriteHeadingRow(WorksheetGrid& grid, int row, const DisplayUnits& units)
{
    const int n = grid.currentSheet->columnCount;
    grid.WriteStyledCell(0, row, grid.labelStyle, "", {}, false);
    const int nameRow = units.coordinateForm > 0 ? grid.kind : 0;
    const ColumnNameTables& names = EphemerisColumnNames();
    for (int c = 1; c <= 6 && c < n; ++c)
        grid.WriteStyledCell(c, row, grid.symbolLabelStyle, names.symbols.At(nameRow, c - 1),
                             names.plainNames.At(nameRow, c - 1), false);
    if (units.coordinateForm > 0 && grid.topocentric) {
        const std::pair<int, const char*> horizon[] = {{1, "Zn"}, {2, "h"}, {4, "Zn'"}, {5, "h'"}};
        for (const auto& [c, text] : horizon) {
            if (c < n)
                grid.WriteStyledCell(c, row, grid.headingStyle, text, {}, false);
        }
    }
    if (n > 7)
        grid.WriteStyledCell(7, row, grid.headingStyle, "R", {}, false);
    if (n > 8)
        grid.WriteStyledCell(8, row, grid.headingStyle, "V", {}, false);
}

void WriteResultRow(WorksheetGrid& grid, int resultRow, int gridRow, const DisplayUnits& units)
{
    const Matrix& m = grid.ephemerisResults;
    if (resultRow < 0 || resultRow >= m.rows || m.columns < 8)
        return;
    const std::size_t first = static_cast<std::size_t>(resultRow) * static_cast<std::size_t>(m.columns);
    if (first + 8 > m.data.size())
        return;
    std::string texts[8];
    FormatEphemerisRow(texts, m.data.data() + first, grid.kind == KindEphemerisEquator, units);
    const int n = grid.currentSheet->columnCount;
    for (int c = 1; c < n && c <= 8; ++c)
        grid.WriteStyledCell(c, gridRow, grid.numberStyle, texts[c - 1]);
}

} // namespace

void LayoutEphemerisSheet(WorksheetGrid& grid)
{
    const DisplayUnits units = CurrentDisplayUnits();
    const int n = grid.currentSheet->columnCount;
    const int T = grid.titleLineCount;
    const int H = std::max(1, grid.headingRowCount);
    const int D = std::max(0, grid.dateCount);
    const int G = std::max(0, grid.groupCount);
    grid.columnTextWidths.assign(static_cast<std::size_t>(n), 1);
    WriteHeadingRow(grid, T, units);

    if (LayoutByName(units.groupByName, D, G)) {
        grid.SetRowCount(T + (H + D) * G, 0);
        WriteDateColumn(grid, grid.sheetDates, 0, T + H, D, 1, grid.dateDisplay);
        for (int g = 0; g < G; ++g) {
            const int start = T + g * (H + D);
            if (g > 0) {
                for (int c = 0; c < n; ++c)
                    grid.CopyCellBlockVertical(c, T, c, start, H + D);
            }
            grid.WriteStyledCell(0, start + H - 1, grid.labelStyle, GroupLabel(grid, g));
            for (int d = 0; d < D; ++d)
                WriteResultRow(grid, d * G + g, start + H + d, units);
        }
        return;
    }

    grid.SetRowCount(T + (G + H) * D, 0);
    WriteDateColumn(grid, grid.sheetDates, 0, T + H - 1, D, H + G, grid.dateDisplay);
    for (int d = 0; d < D; ++d) {
        const int start = T + d * (H + G);
        if (d > 0) {
            for (int k = 0; k < H; ++k)
                grid.CopyCellBlockHorizontal(T + k, 1, start + k, 1, n - 1);
        }
        for (int g = 0; g < G; ++g) {
            grid.WriteStyledCell(0, start + H + g, grid.labelStyle, GroupLabel(grid, g));
            WriteResultRow(grid, d * G + g, start + H + g, units);
        }
    }
}
