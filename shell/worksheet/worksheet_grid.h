// The grid of one worksheet: a CellGrid with the worksheet's own state (its
// kind, the stored results it is laid out from, title and footer
// bookkeeping, column text widths), the preset cell styles that every
// writer fills and stores, the worksheet font, and the grid hooks that the
// worksheet answers.
#pragma once

#include "core/math/matrix.h"
#include "core/time/time_types.h"
#include "grid/button_cell_type.h"
#include "grid/cell_grid.h"
#include "shell/worksheet/solar_eclipse_ref.h"
#include "shell/worksheet/text_table.h"
#include "shell/worksheet/worksheet_kind.h"

#include <QFont>

#include <cstdint>
#include <string>
#include <vector>

// One heading cell of a joined table: a plain text, or a symbol text shown
// in the cell with its plain name for copies and files.
struct HeaderCellDescription {
    std::string text;    // the plain heading, or the symbol text when `plain` is set
    std::string plain;   // empty for a plain heading
    bool IsSymbol() const { return !plain.empty(); }
};

// Item data that marks a symbol heading (its third string is the plain name).
inline constexpr int SymbolHeadingItemData = 6;

// The text a copy or a file shows for a cell as read: a symbol heading's
// plain name, any other cell's text.
std::string CopiedCellText(const CellProperties& cell);

class WorksheetGrid : public CellGrid {
public:
    explicit WorksheetGrid(QWidget* parent = nullptr);
    ~WorksheetGrid() override;

    ButtonCellType buttonCellType;
    std::vector<int> columnTextWidths;  // characters per column
    QFont cellFont;
    // Greek headings are Unicode letters in the cell font.
    QFont symbolFont;
    OutputTimeType dateDisplay = 1;
    int charWidth = 8;
    int elementsTableShown = -1;
    int sortHeaderRow = -1;
    std::vector<int> sortColumnTypes;  // empty: every column sorts as text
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

    Matrix ephemerisResults;  // 8 columns: x, y, z, vx, vy, vz, r, v
    TextTable textTable;
    std::vector<Instant> sheetDates;
    std::vector<std::string> groupLabels;
    int groupsAreBodies = 0;
    int footerAllowed = 1;
    std::vector<int> bodyIds;
    std::vector<HeaderCellDescription> headerDescription;
    std::vector<std::uint16_t> headerJoins;
    int dateCount = 0;
    int groupCount = 0;
    int titleLineCount = 0;
    int headingRowCount = 0;
    WorksheetKind kind = KindFresh;
    int topocentric = 0;
    std::string footerText;
    int footerOn = 0;
    // The solar eclipse the sheet's buttons work on (an eclipse report's,
    // or the last one a Moon-phases button computed).
    SolarEclipseRef eclipse;

    // This worksheet's cursor goes to its first data row at its next paint.
    int goToFirstDataRow = 0;
    // The row the footer was written into, -1 before any.
    int footerRow = -1;
    // The display-units generation this sheet was last laid out in.
    int laidOutGeneration = -1;

    // ---- cell writing ----
    // Fills the style's text (data type text) and third string, stores it at
    // the cell and, when `widen`, raises the column's text width.
    void WriteStyledCell(int col, int row, CellProperties& style, const std::string& text,
                         const std::string& extraText = {}, bool widen = true);
    void WidenColumn(int col, const std::string& text);

    // Copies `count` cells of one column (vertical) or one row (horizontal)
    // through the grid's cell write; a column at or past the column count
    // is skipped.
    void CopyCellBlockVertical(int sourceCol, int sourceFirstRow, int targetCol, int targetFirstRow, int count);
    void CopyCellBlockHorizontal(int sourceRow, int sourceFirstCol, int targetRow, int targetFirstCol, int count);

    // The text of a cell as files show it: a symbol heading gives its plain
    // name; the first cell of a joined block is padded to the block's width
    // and `lastColumn` receives the block's last column (the cell's own
    // column otherwise); other cells of a block come unpadded. Centred cells
    // pad on the right, others on the left.
    std::string PaddedCellText(int col, int row, int& lastColumn);
    // A column's text width in characters (1 for a column never written).
    int ColumnTextWidth(int col) const;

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

private:
    void MakeFonts();
    void ConfigureStyles();
};

// Font heights ChangeFontSize keeps to.
inline constexpr int MinCellFontHeight = 6;
inline constexpr int MaxCellFontHeight = 96;
