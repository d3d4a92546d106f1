#include "shell/worksheet/joined_table_layout.h"

#include "grid/grid_sheet_state.h"
#include "shell/worksheet/display_units.h"
#include "shell/worksheet/sheet_groups.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include <algorithm>

namespace {

void WriteHeadingRows(WorksheetGrid& grid, int T, int H, int C)
{
    for (int r = 0; r < H; ++r) {
        const int row = T + r;
        grid.WriteStyledCell(0, row, grid.labelStyle, " ");
        int joinStart = -1;
        for (int i = 1; i <= C; ++i) {
            const auto index = static_cast<std::size_t>(r * C + i - 1);
            if (index < grid.headerDescription.size() && grid.headerDescription[index].IsSymbol()) {
                const HeaderCellDescription& h = grid.headerDescription[index];
                grid.WriteStyledCell(i, row, grid.symbolLabelStyle, h.text, h.plain, false);
            } else {
                const std::string text =
                    index < grid.headerDescription.size() ? grid.headerDescription[index].text : std::string(" ");
                grid.WriteStyledCell(i, row, grid.headingStyle, text, {}, false);
            }
            const int code = index < grid.headerJoins.size() ? grid.headerJoins[index] : 0;
            if (code == 1) {
                joinStart = i;
            } else if (code == 2 && joinStart >= 0) {
                grid.MergeCellRange(joinStart, row, i, row);
                joinStart = -1;
            }
        }
    }
}

void WriteTextRow(WorksheetGrid& grid, int textRow, int gridRow, int C)
{
    if (textRow < 0 || textRow >= grid.textTable.rows)
        return;
    for (int i = 1; i <= C; ++i)
        grid.WriteStyledCell(i, gridRow, grid.numberStyle, grid.textTable.At(textRow, i - 1));
}

} // namespace

void LayoutJoinedTables(WorksheetGrid& grid)
{
    const int C = grid.textTable.columns;
    if (C <= 0)
        return;
    const int T = grid.titleLineCount;
    const int D = std::max(0, grid.dateCount);
    const int G = std::max(0, grid.groupCount);
    // The grouped layouts put the date or the group label in the last
    // heading row, so they need one.
    const int H = G > 0 ? std::max(1, grid.headingRowCount) : std::max(0, grid.headingRowCount);
    grid.textTable.PadToWholeRows();
    grid.columnTextWidths.assign(static_cast<std::size_t>(std::max(C + 1, grid.currentSheet->columnCount)), 1);
    const bool byName = LayoutByName(CurrentDisplayUnits().groupByName, D, G);
    // The rows first: heading joins need their rows to exist.
    grid.SetRowCount(G == 0 ? T + H + D : byName ? T + G * (H + D) : T + (G + H) * D, 0);
    WriteHeadingRows(grid, T, H, C);
    if (grid.kind == KindJoinedBodyMajor)
        grid.dateDisplay = 5;
    const auto textRowOf = [&](int d, int g) { return grid.kind == KindJoinedBodyMajor ? g * D + d : d * G + g; };

    if (G == 0) {
        WriteDateColumn(grid, grid.sheetDates, 0, T + H, D, 1, grid.dateDisplay);
        for (int d = 0; d < D; ++d)
            WriteTextRow(grid, d, T + H + d, C);
        return;
    }

    if (byName) {
        WriteDateColumn(grid, grid.sheetDates, 0, T + H, D, 1, grid.dateDisplay);
        for (int g = 0; g < G; ++g) {
            const int start = T + g * (H + D);
            if (g > 0) {
                for (int c = 0; c <= C; ++c)
                    grid.CopyCellBlockVertical(c, T, c, start, H + D);
            }
            grid.WriteStyledCell(0, start + H - 1, grid.labelStyle, GroupLabel(grid, g));
            for (int d = 0; d < D; ++d)
                WriteTextRow(grid, textRowOf(d, g), start + H + d, C);
        }
        return;
    }

    WriteDateColumn(grid, grid.sheetDates, 0, T + H - 1, D, H + G, grid.dateDisplay);
    for (int d = 0; d < D; ++d) {
        const int start = T + d * (H + G);
        if (d > 0) {
            for (int k = 0; k < H - 1; ++k)
                grid.CopyCellBlockHorizontal(T + k, 0, start + k, 0, C + 1);
            grid.CopyCellBlockHorizontal(T + H - 1, 1, start + H - 1, 1, C);
        }
        for (int g = 0; g < G; ++g) {
            grid.WriteStyledCell(0, start + H + g, grid.labelStyle, GroupLabel(grid, g));
            WriteTextRow(grid, textRowOf(d, g), start + H + g, C);
        }
    }
}
