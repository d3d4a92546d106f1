// A recording worksheet writer for tests: it holds the sheet a table writer
// produced as a table of cells (text, third string, preset style, button),
// with the joins, the title lines and their frames, the footer, the stored
// results and what the computation around the fill did, so that GoogleTest
// cases assert on a table without any widget.
//
// What the worksheet grid adds on its own is not recorded: the
// column-header row of the laid-out kinds, the date-list copy into
// `sheetDates`, and the layouts of the stored results at each paint.
#pragma once

#include "shell/worksheet/worksheet_source.h"
#include "shell/worksheet/worksheet_writer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RecordedCell {
    std::string text;
    std::string extraText;  // the third string: a symbol's plain name, a date's other form
    PresetStyle style = PresetStyle::Plain;
    bool button = false;
};

struct RecordedJoin {
    int firstCol = 0;
    int firstRow = 0;
    int lastCol = 0;
    int lastRow = 0;
    bool operator==(const RecordedJoin&) const = default;
};

struct RecordedTitle {
    std::string text;
    TitleFrame frame = TitleFrame::Box;
};

// The footer text EndComputation records for a timed sheet (no clock is
// read, so tables compare equal from run to run).
inline constexpr const char* RecordedTimingFooter = "Processor time : 0.0 milliseconds";

class RecordingWorksheetWriter : public WorksheetWriter {
public:
    // ---- the sheet ----
    int columns = 0;
    int rows = 0;
    int startSheetCalls = 0;
    // Cells by (row, column), so that iteration runs row by row.
    std::map<std::pair<int, int>, RecordedCell> cells;
    std::vector<RecordedJoin> joins;
    std::map<int, RecordedTitle> titles;  // by row
    // Writes at a column at or past the column count (dropped, as the grid
    // drops them) or at a row at or past the row count of that moment.
    std::vector<std::pair<int, int>> writesOutside;  // (column, row)

    std::string documentTitle;  // empty until the writer sets one
    bool closed = false;

    // ---- the computation around the fill ----
    // Whether timings are on for EndComputation (the "Timings" setting).
    bool timingsOn = true;
    bool hidden = false;
    int computationsBegun = 0;
    int computationsEnded = 0;
    int computationsAbandoned = 0;
    // The progress told (the last `done` and `total`; -1 before any; and
    // every report in order) and, when cancelAtProgress is set, the user's
    // Cancel once `done` reaches it.
    std::int64_t lastProgressDone = -1;
    std::int64_t lastProgressTotal = -1;
    int progressReports = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> progressTold;
    std::int64_t cancelAtProgress = -1;

    // ---- reading it back ----
    const RecordedCell* CellAt(int col, int row) const;
    // Empty for a cell never written.
    std::string Text(int col, int row) const;
    std::string ExtraText(int col, int row) const;
    // What a copy or a saved file shows: a symbol heading's plain name,
    // any other cell's text.
    std::string CopiedText(int col, int row) const;
    std::optional<PresetStyle> StyleAt(int col, int row) const;
    bool IsButton(int col, int row) const;
    // Texts of columns 0 .. columns - 1 of a row.
    std::vector<std::string> RowTexts(int row) const;
    // The join that holds the cell, or null.
    const RecordedJoin* JoinAt(int col, int row) const;
    // The title texts in row order.
    std::vector<std::string> TitleTexts() const;

    // ---- the writing interface ----
    void StartSheet(int columns, int rows) override;
    void SetRowCount(int rows) override;
    void HideGrid() override { hidden = true; }
    void ShowGrid() override { hidden = false; }
    void SetDocumentTitle(const std::string& title) override { documentTitle = title; }
    void CloseSheet() override { closed = true; }
    void MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow) override;
    void WriteTitleRow(const std::string& text, int row, TitleFrame frame) override;
    void SetTitleRowFrame(int row, TitleFrame frame) override;
    void BeginComputation() override;
    void EndComputation(bool timingFooter) override;
    void AbandonComputation() override;
    void ReportProgress(std::int64_t done, std::int64_t total) override
    {
        lastProgressDone = done;
        lastProgressTotal = total;
        ++progressReports;
        progressTold.emplace_back(done, total);
    }
    bool RunCancelled() const override
    {
        return cancelAtProgress >= 0 && lastProgressDone >= cancelAtProgress;
    }

protected:
    void StoreStyledCell(int col, int row, PresetStyle style, const std::string& text,
                         const std::string& extraText) override;
    void StoreButtonCell(int col, int row, const std::string& text) override;

private:
    void Store(int col, int row, RecordedCell cell);
};

// Installed while it exists: every new worksheet of a computation is a
// recording writer, kept in the order they were opened.
class RecordingWorksheetSource : public WorksheetSource {
public:
    RecordingWorksheetSource() : scoped_(*this) {}
    RecordingWorksheetSource(const RecordingWorksheetSource&) = delete;
    RecordingWorksheetSource& operator=(const RecordingWorksheetSource&) = delete;

    WorksheetWriter& NewWorksheetWriter() override
    {
        sheets.push_back(std::make_unique<RecordingWorksheetWriter>());
        return *sheets.back();
    }

    std::vector<std::unique_ptr<RecordingWorksheetWriter>> sheets;

private:
    ScopedWorksheetSource scoped_;
};

} // namespace testing_support
