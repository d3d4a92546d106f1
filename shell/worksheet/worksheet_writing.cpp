#include "shell/worksheet/worksheet_writing.h"

#include "grid/grid_sheet_state.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/column_header_texts.h"
#include "shell/worksheet/date_column_format.h"
#include "shell/worksheet/display_units.h"
#include "shell/worksheet/ephemeris_layout.h"
#include "shell/worksheet/joined_table_layout.h"
#include "shell/pages/when_dates.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_texts.h"

#include <algorithm>

namespace {

int UnitsGeneration = 0;

constexpr short SidesLeftTopRight = BorderLeft | BorderTop | BorderRight;         // 7
constexpr short SidesLeftRight = BorderLeft | BorderRight;                        // 5
constexpr short SidesLeftRightBottom = BorderLeft | BorderRight | BorderBottom;   // 13
constexpr short SidesBox = BorderLeft | BorderTop | BorderRight | BorderBottom;   // 15

void WriteTitleRow(WorksheetGrid& grid, const std::string& text, int row, short sides)
{
    grid.titleStyle.border = sides;
    grid.titleStyle.flags |= CellHasBorder;
    grid.WriteStyledCell(0, row, grid.titleStyle, text, {}, false);
    grid.MergeCellRange(0, row, grid.currentSheet->columnCount - 1, row);
}

} // namespace

void StartSheet(WorksheetGrid& grid, int columns, int rows)
{
    columns = std::max(0, columns);
    rows = std::max(0, rows);
    grid.repaintEnabled = 0;
    grid.sortHeaderRow = -1;
    grid.sortColumnTypes.clear();
    grid.footerAllowed = 1;
    grid.goToFirstDataRow = 1;
    grid.footerOn = 0;
    grid.footerRow = -1;
    grid.topocentric = 0;
    grid.laidOutGeneration = -1;

    grid.SetColumnCount(columns, 0);
    grid.SetRowCount(rows, 0);
    grid.columnTextWidths.assign(static_cast<std::size_t>(grid.currentSheet->columnCount), 1);

    GridSheetState& s = *grid.currentSheet;
    if (CellFontHeight + 1 >= 1 && CellFontHeight + 1 <= 1024)
        s.defaultRowHeight = CellFontHeight + 1;
    s.uniformRowHeights = 1;
    s.rowHeights.clear();
    grid.SetSideHeadingWidth(0);

    grid.titleStyle.textColor = static_cast<ColourRef>(LabelTextColour.current);
    grid.titleStyle.backColor = static_cast<ColourRef>(LabelBackColour.current);
    grid.titleStyle.flags |= CellHasTextColor | CellHasBackColor;
    const DisplayUnits units = CurrentDisplayUnits();
    grid.dateDisplay = units.dateOutputType;

    if (grid.kind >= KindEclipseReport && grid.kind <= KindPlainTable) {
        grid.SetTopHeadingHeight(0);
        return;
    }
    if (!ShowsColumnHeaderRow(grid.kind))
        return;
    if (grid.sheetDates.empty())
        grid.sheetDates = DateList;
    for (const auto& [column, text] :
         ColumnHeaderTexts(grid.kind, columns, grid.dateDisplay, units, grid.dateCount, grid.groupCount))
        grid.WriteStyledCell(column, -1, grid.columnHeaderStyle, text, {}, false);
}

void SetFirstTitleLine(WorksheetGrid& grid, const std::string& text)
{
    grid.titleLineCount = 1;
    WriteTitleRow(grid, text, 0, SidesLeftTopRight);
}

void AddTitleLine(WorksheetGrid& grid, const std::string& text)
{
    ++grid.titleLineCount;
    WriteTitleRow(grid, text, grid.titleLineCount - 1, SidesLeftRight);
}

void AddLastTitleLine(WorksheetGrid& grid, const std::string& text)
{
    ++grid.titleLineCount;
    WriteTitleRow(grid, text, grid.titleLineCount - 1, SidesLeftRightBottom);
}

void SetTitleLine(WorksheetGrid& grid, const std::string& text, int row)
{
    if (row < 0)
        return;
    grid.titleLineCount = row + 1;
    if (row == 0) {
        WriteTitleRow(grid, text, 0, SidesBox);
        return;
    }
    WriteTitleRow(grid, text, row, SidesLeftRightBottom);
    grid.readCell = CellProperties();
    grid.ReadCell(0, row - 1, grid.readCell);
    grid.readCell.border = SidesLeftTopRight;
    grid.readCell.flags |= CellHasBorder;
    grid.WriteCell(0, row - 1, grid.readCell);
}

void SetFooterText(WorksheetGrid& grid, const std::string& text)
{
    grid.footerText = text;
    grid.footerOn = 1;
}

void SetTimingFooter(WorksheetGrid& grid, const Stopwatch& start)
{
    SetFooterText(grid, ProcessorTimeFooterSince(start));
}

void WriteJdCell(WorksheetGrid& grid, int column, int row, double jd)
{
    const JdCellTexts texts = JdCellTextsOf(jd);
    grid.WriteStyledCell(column, row, grid.plainStyle, texts.text, texts.extraText);
}

void WriteDateColumn(WorksheetGrid& grid, const std::vector<Instant>& dates, int column, int firstRow, int count,
                     int stride, OutputTimeType form)
{
    count = std::min(count, static_cast<int>(dates.size()));
    if (count <= 0)
        return;
    const std::vector<Instant> shown(dates.begin(), dates.begin() + count);
    const std::vector<std::string> texts = DateColumnTexts(shown, form);
    for (int i = 0; i < count; ++i)
        grid.WriteStyledCell(column, firstRow + i * stride, grid.labelStyle, texts[static_cast<std::size_t>(i)]);
}

void WriteFooterRow(WorksheetGrid& grid)
{
    if (!grid.footerOn || !grid.footerAllowed)
        return;
    const int rows = grid.currentSheet->rowCount;
    int row = rows;
    if (grid.footerRow >= 0 && grid.footerRow == rows - 1) {
        grid.readCell = CellProperties();
        grid.ReadCell(0, grid.footerRow, grid.readCell);
        if (grid.readCell.IsJoined())
            row = grid.footerRow;
    }
    if (row == rows)
        grid.SetRowCount(rows + 1, 0);
    grid.footerRow = row;
    WriteTitleRow(grid, grid.footerText, row, SidesBox);
}

void RelayoutSheet(WorksheetGrid& grid)
{
    if (grid.kind == KindFresh)
        return;
    grid.repaintEnabled = 1;
    if (IsJoinedKind(grid.kind))
        LayoutJoinedTables(grid);
    else if (IsEphemerisKind(grid.kind))
        LayoutEphemerisSheet(grid);
    grid.SetColumnPixelWidths();
    WriteFooterRow(grid);
    grid.laidOutGeneration = UnitsGeneration;
    grid.LayoutChildren();
    grid.RepaintAllParts();
}

void DrawWorksheet(WorksheetGrid& grid)
{
    if (grid.goToFirstDataRow) {
        grid.MoveCurrentCell(0, grid.titleLineCount + grid.headingRowCount);
        grid.goToFirstDataRow = 0;
    }
    if (grid.kind >= -9)
        RelayoutSheet(grid);
}

void DisplayUnitsChanged()
{
    ++UnitsGeneration;
}

bool LayoutIsStale(const WorksheetGrid& grid)
{
    return grid.kind != KindFresh && (grid.goToFirstDataRow || grid.laidOutGeneration != UnitsGeneration);
}
