// The interface through which every computation writes its worksheet, free
// of any widget: a writer sizes the sheet with StartSheet, writes the title
// lines and its cells (or stores the results the sheet is laid out from),
// and the computation around it turns the wait cursor on and off, hides
// the sheet while it is filled, adds the timing footer and shows it.
//
// WorksheetGrid implements it for the program; tests use the recording
// writer of tests/support. Texts are UTF-8; cells name one of the preset
// styles. The stored results and the per-sheet members are public data, as
// the layouts and the clicks of the worksheet read them back.
#pragma once

#include "core/math/matrix.h"
#include "core/text/stopwatch.h"
#include "core/text/utf8_text.h"
#include "core/time/time_types.h"
#include "shell/worksheet/solar_eclipse_ref.h"
#include "shell/worksheet/text_table.h"
#include "shell/worksheet/worksheet_kind.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The preset cell styles every writer chooses from.
enum class PresetStyle {
    SymbolLabel,    // Greek headings; the third string is the plain name ("OMEGA")
    Number,         // the values of most tables, right-aligned
    Plain,          // JD cells and many reports
    CentredNumber,  // eclipse reports
    RightLabel,     // label colours, right-aligned
    LeftLabel,      // reports
    Title,          // title lines and the footer
    Label,          // row labels, group labels, the date column
    Heading,        // heading cells, centred
    ColumnHeader,   // the column-header row (row -1)
};

// The frame of one title line: consecutive lines form one box.
enum class TitleFrame {
    Top,     // left, top, right: the first of several lines
    Middle,  // left, right
    Bottom,  // left, right, bottom: the last of several lines
    Box,     // all four sides: a single line, and the footer
};

// How a column sorts when its heading row is Ctrl/Alt-clicked
// (`sortColumnTypes`; an empty vector sorts every column as text).
inline constexpr int SortColumnNone = 0;
inline constexpr int SortColumnText = 1;
inline constexpr int SortColumnNumber = 2;

// One heading cell of a joined table: a plain text, or a symbol text shown
// in the cell with its plain name for copies and files.
struct HeaderCellDescription {
    std::string text;    // the plain heading, or the symbol text when `plain` is set
    std::string plain;   // empty for a plain heading
    bool IsSymbol() const { return !plain.empty(); }
};

class WorksheetWriter {
public:
    virtual ~WorksheetWriter() = default;

    // ---- stored results, read at each relayout ----
    WorksheetKind kind = KindFresh;
    Matrix ephemerisResults;  // 8 columns: x, y, z, vx, vy, vz, r, v
    TextTable textTable;
    std::vector<int> bodyIds;
    std::vector<Instant> sheetDates;
    std::vector<std::string> groupLabels;
    int groupsAreBodies = 0;
    std::vector<HeaderCellDescription> headerDescription;
    std::vector<std::uint16_t> headerJoins;
    int dateCount = 0;
    int groupCount = 0;
    int titleLineCount = 0;
    int headingRowCount = 0;
    // The epoch of the sheet's states (the minor-planet tables).
    double epochJd = 0.0;

    // ---- per-sheet members (StartSheet resets the first five) ----
    int sortHeaderRow = -1;
    std::vector<int> sortColumnTypes;  // SortColumnNone/Text/Number per column
    int footerAllowed = 1;
    int footerOn = 0;
    int topocentric = 0;
    std::string footerText;
    std::vector<int> columnTextWidths;  // characters per column
    OutputTimeType dateDisplay = 1;
    int elementsTableShown = -1;
    // An elements sheet's own two tables (classical and equinoctial
    // elements), between which its heading click switches.
    TextTable classicalElements;
    TextTable equinoctialElements;
    // The solar eclipse the sheet's buttons work on (an eclipse report's,
    // or the last one a Moon-phases button computed).
    SolarEclipseRef eclipse;

    // ---- sheet ----
    // Sizes the sheet (negative counts count as 0), resets the per-sheet
    // members and, for kinds 1 to 4, writes the column-header row.
    virtual void StartSheet(int columns, int rows) = 0;
    // The row count cut (or grown) to the rows used, repainted.
    virtual void SetRowCount(int rows) = 0;
    // The sheet hidden while it is filled, and shown again.
    virtual void HideGrid() = 0;
    virtual void ShowGrid() = 0;
    // The worksheet's own title (its window's), in place of "%s grid %d".
    virtual void SetDocumentTitle(const std::string& title) = 0;
    // The worksheet's window closed, when a computation failed after it
    // was opened, so that no empty worksheet stays behind.
    virtual void CloseSheet() = 0;

    // ---- cells ----
    // A cell in a preset style with its third string (the plain name of a
    // symbol heading, the other form of a date); `widen` raises the
    // column's text width to the text.
    void WriteStyledCell(int col, int row, PresetStyle style, const std::string& text,
                         const std::string& extraText = {}, bool widen = true)
    {
        StoreStyledCell(col, row, style, text, extraText);
        if (widen)
            WidenColumn(col, text);
    }
    // A push button with its text (the eclipse reports), widening its column.
    void WriteButtonCell(int col, int row, const std::string& text)
    {
        StoreButtonCell(col, row, text);
        WidenColumn(col, text);
    }
    // Cells (firstCol .. lastCol) x (firstRow .. lastRow) shown as one.
    virtual void MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow) = 0;

    // The column's text width raised to the text's characters.
    void WidenColumn(int col, const std::string& text)
    {
        if (col < 0)
            return;
        if (static_cast<std::size_t>(col) >= columnTextWidths.size())
            columnTextWidths.resize(static_cast<std::size_t>(col) + 1, 1);
        int& width = columnTextWidths[static_cast<std::size_t>(col)];
        width = std::max(width, static_cast<int>(CharacterCount(text)));
    }
    // A column's text width in characters (1 for a column never written).
    int ColumnTextWidth(int col) const
    {
        return col >= 0 && static_cast<std::size_t>(col) < columnTextWidths.size()
                   ? columnTextWidths[static_cast<std::size_t>(col)]
                   : 1;
    }

    // ---- title lines ----
    // The text joined over all columns in the title style, framed.
    virtual void WriteTitleRow(const std::string& text, int row, TitleFrame frame) = 0;
    // A title row already written gets another frame.
    virtual void SetTitleRowFrame(int row, TitleFrame frame) = 0;

    // ---- the computation around the fill ----
    // The wait cursor on, the sheet hidden, the processor clock of the
    // timing footer started.
    virtual void BeginComputation() = 0;
    // With `timingFooter`, the footer "Processor time : ..." since
    // BeginComputation when timings are on, and no footer when they are
    // off; then the wait cursor off, the worksheet marked computed and
    // shown, and the selection sheet hidden when the settings ask for it.
    virtual void EndComputation(bool timingFooter) = 0;
    // A computation that failed: the wait cursor off, the sheet left as it is.
    virtual void AbandonComputation() = 0;
    // Between BeginComputation and its end: `done` of `total` rows are
    // written. A worksheet window shows the progress of a long run and
    // keeps repainting; other writers ignore it.
    virtual void ReportProgress(std::int64_t done, std::int64_t total) {}
    // The user cancelled the run (its progress window's Cancel, or a close
    // of the program): the table stops at its next row and keeps the rows
    // computed so far, and the computation's end marks its title.
    virtual bool RunCancelled() const { return false; }

protected:
    // The members StartSheet resets, and `columns` text widths of 1.
    void ResetSheetMembers(int columns)
    {
        sortHeaderRow = -1;
        sortColumnTypes.clear();
        footerAllowed = 1;
        footerOn = 0;
        topocentric = 0;
        columnTextWidths.assign(static_cast<std::size_t>(std::max(0, columns)), 1);
    }

    virtual void StoreStyledCell(int col, int row, PresetStyle style, const std::string& text,
                                 const std::string& extraText) = 0;
    virtual void StoreButtonCell(int col, int row, const std::string& text) = 0;
};

// The computation start and end for one scope: Begin at construction, and
// when End was not called the wait cursor still ends on every path out.
class ComputationScope {
public:
    explicit ComputationScope(WorksheetWriter& writer) : writer_(writer) { writer_.BeginComputation(); }
    ~ComputationScope()
    {
        if (!ended_)
            writer_.AbandonComputation();
    }
    ComputationScope(const ComputationScope&) = delete;
    ComputationScope& operator=(const ComputationScope&) = delete;

    // The computation ending, with the timing footer unless told otherwise.
    void End(bool timingFooter = true)
    {
        ended_ = true;
        writer_.EndComputation(timingFooter);
    }

private:
    WorksheetWriter& writer_;
    bool ended_ = false;
};

// ---- the writing protocol ----

// At the start of step `done` of a table's `total` (rows, years, bodies):
// the progress told, and false once the user has cancelled the run, when
// the table keeps the `done` steps computed so far.
[[nodiscard]] inline bool RunGoesOn(WorksheetWriter& writer, std::int64_t done, std::int64_t total)
{
    writer.ReportProgress(done, total);
    return !writer.RunCancelled();
}

// The text a cancelled table's title ends with.
inline constexpr const char* CancelledTitleSuffix = " (cancelled)";

// Sizes the sheet and writes its column-header row; the writer has set
// `kind` (and `dateCount`, `groupCount` for the grouping header) before.
inline void StartSheet(WorksheetWriter& writer, int columns, int rows)
{
    writer.StartSheet(columns, rows);
}

// Title lines, each joined over all columns in the title style, framed so
// that consecutive lines form one box.
void SetFirstTitleLine(WorksheetWriter& writer, const std::string& text);
void AddTitleLine(WorksheetWriter& writer, const std::string& text);
void AddLastTitleLine(WorksheetWriter& writer, const std::string& text);
// The line at `row`, closing the box with the line above (row 0: a box of
// its own); titleLineCount := row + 1. Nothing for a negative row.
void SetTitleLine(WorksheetWriter& writer, const std::string& text, int row);

// The footer "Processor time : %.1f milliseconds" of the processor time
// since `start`, written below the sheet at each relayout.
void SetTimingFooter(WorksheetWriter& writer, const Stopwatch& start);
// The footer with a text of the writer's own (its own stopwatch).
void SetFooterText(WorksheetWriter& writer, const std::string& text);

// A plain cell with the TT date of jd ("%text3M %D %hh") and the JD as
// third string; " " for the no-value JD.
void WriteJdCell(WorksheetWriter& writer, int column, int row, double jd);

// `count` dates into label cells of the column from `firstRow`, every
// `stride` rows, in the output time type `form`, with one number of
// decimals or one date code for all of them.
void WriteDateColumn(WorksheetWriter& writer, const std::vector<Instant>& dates, int column, int firstRow,
                     int count, int stride, OutputTimeType form);
