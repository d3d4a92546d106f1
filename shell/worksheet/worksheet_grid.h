// The grid of one worksheet: a CellGrid that is a WorksheetWriter (the
// worksheet's own state: its kind, the stored results it is laid out from,
// title and footer bookkeeping, column text widths), with the preset cell
// styles that every writer fills and stores, the worksheet font, and the
// grid hooks that the worksheet answers.
#pragma once

#include "shell/frame/app_settings.h"
#include "core/text/stopwatch.h"
#include "grid/button_cell_type.h"
#include "grid/cell_grid.h"
#include "shell/worksheet/worksheet_writer.h"

#include <QFont>

#include <memory>
#include <string>

class RunProgress;
class WaitCursor;

// Item data that marks a symbol heading (its third string is the plain name).
inline constexpr int SymbolHeadingItemData = 6;

// The text a copy or a file shows for a cell as read: a symbol heading's
// plain name, any other cell's text.
std::string CopiedCellText(const CellProperties& cell);

// The cell at (col, row) as drawn (ReadCellResolved), read into a fresh
// cell so that nothing of an earlier read is left in it.
CellProperties CellAsDrawn(CellGrid& grid, int col, int row);

class WorksheetGrid : public CellGrid, public WorksheetWriter {
public:
    explicit WorksheetGrid(QWidget* parent = nullptr);
    ~WorksheetGrid() override;

    ButtonCellType buttonCellType;
    QFont cellFont;
    // Greek headings are Unicode letters in the cell font.
    QFont symbolFont;
    int charWidth = 8;
    CellProperties readCell;

    CellProperties symbolLabelStyle;
    CellProperties numberStyle;
    CellProperties plainStyle;
    CellProperties centredNumberStyle;
    CellProperties rightLabelStyle;
    CellProperties leftLabelStyle;
    CellProperties titleStyle;
    CellProperties labelStyle;
    CellProperties headingStyle;
    CellProperties columnHeaderStyle;

    // The preset style a writer names.
    CellProperties& Style(PresetStyle style);

    // This worksheet's cursor goes to its first data row at its next paint.
    int goToFirstDataRow = 0;
    // The row the footer was written into, -1 before any.
    int footerRow = -1;
    // The display-units generation this sheet was last laid out in.
    int laidOutGeneration = -1;

    // ---- the writing interface ----
    void StartSheet(int columns, int rows) override;
    void SetRowCount(int rows) override;
    using CellGrid::SetRowCount;
    void HideGrid() override;
    void ShowGrid() override;
    void SetDocumentTitle(const std::string& title) override;
    void CloseSheet() override;
    void MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow) override;
    void WriteTitleRow(const std::string& text, int row, TitleFrame frame) override;
    void SetTitleRowFrame(int row, TitleFrame frame) override;
    void BeginComputation() override;
    void EndComputation(bool timingFooter) override;
    void AbandonComputation() override;
    void ReportProgress(std::int64_t done, std::int64_t total) override;
    bool RunCancelled() const override;
    // The progress of the computation under way (null outside one).
    RunProgress* Progress() const { return progress_.get(); }

    // ---- cell writing ----
    // Fills the style's text (data type text) and third string, stores it at
    // the cell and, when `widen`, raises the column's text width.
    void WriteStyledCell(int col, int row, CellProperties& style, const std::string& text,
                         const std::string& extraText = {}, bool widen = true);
    using WorksheetWriter::WriteStyledCell;

    // Copies `count` cells of one column (vertical) or one row (horizontal)
    // through the grid's cell write; a column at or past the column count
    // is skipped.
    void CopyCellBlockVertical(int sourceCol, int sourceFirstRow, int targetCol, int targetFirstRow, int count);
    void CopyCellBlockHorizontal(int sourceRow, int sourceFirstCol, int targetRow, int targetFirstCol, int count);

    // The text of a cell as files show it: a symbol heading gives its plain
    // name; the first cell of a joined block is padded to the block's width
    // and `lastColumn` receives the block's last column (the cell's own
    // column otherwise); a row of a block below its first gives blanks over
    // the block's width. Centred cells pad on the right, others on the left.
    std::string PaddedCellText(int col, int row, int& lastColumn);
    // The summed text widths of columns firstCol .. lastCol.
    int ColumnsTextWidth(int firstCol, int lastCol);

    // The font height changed by `step` for this and every later worksheet.
    void ChangeFontSize(int step);

    // The column widths from the text widths: (characters + 1) x charWidth.
    void SetColumnPixelWidths();

    // ---- hooks ----
    void NotifySetup() override;
    int AllowColumnSizing(int col) override { return 0; }
    void NotifyCellDoubleClick(int col, int row, const GridRect& rect, QPoint point, int handled) override {}
    void NotifyTopHeadingLeftButton(int col, int row, int down, const GridRect& rect, QPoint point,
                                    int handled) override;
    void NotifyCellLeftButton(int col, int row, int down, const GridRect& rect, QPoint point, int handled) override;
    int NotifyCellType(int typeId, int col, int row, int eventCode, const QVariant& parameter) override;
    int AllowMenu(int col, int row, int section) override;
    void NotifyMenuCommand(int col, int row, int section, int commandId) override;

protected:
    void StoreStyledCell(int col, int row, PresetStyle style, const std::string& text,
                         const std::string& extraText) override;
    void StoreButtonCell(int col, int row, const std::string& text) override;

private:
    void MakeFonts();
    void ConfigureStyles();
    // The first title line and the window's title end with " (cancelled)".
    void MarkCancelled();

    std::unique_ptr<WaitCursor> waitCursor_;
    std::unique_ptr<RunProgress> progress_;
    Stopwatch computationClock_ = 0;
};

// Font heights ChangeFontSize keeps to.
inline constexpr int MinCellFontHeight = MinStoredFontHeight;
inline constexpr int MaxCellFontHeight = MaxStoredFontHeight;
