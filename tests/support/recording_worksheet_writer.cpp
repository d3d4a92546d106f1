#include "tests/support/recording_worksheet_writer.h"

#include <algorithm>

namespace testing_support {

void RecordingWorksheetWriter::StartSheet(int columnCount, int rowCount)
{
    columns = std::max(0, columnCount);
    rows = std::max(0, rowCount);
    ++startSheetCalls;
    ResetSheetMembers(columns);
    cells.clear();
    joins.clear();
    titles.clear();
    writesOutside.clear();
}

void RecordingWorksheetWriter::SetRowCount(int rowCount)
{
    if (rowCount >= 0)
        rows = rowCount;
}

void RecordingWorksheetWriter::Store(int col, int row, RecordedCell cell)
{
    if (col >= columns || row >= rows)
        writesOutside.emplace_back(col, row);
    if (col >= columns)
        return;
    cells[{row, col}] = std::move(cell);
}

void RecordingWorksheetWriter::StoreStyledCell(int col, int row, PresetStyle style, const std::string& text,
                                               const std::string& extraText)
{
    Store(col, row, RecordedCell{text, extraText, style, false});
}

void RecordingWorksheetWriter::StoreButtonCell(int col, int row, const std::string& text)
{
    Store(col, row, RecordedCell{text, {}, PresetStyle::Plain, true});
}

void RecordingWorksheetWriter::MergeCellRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    joins.push_back(RecordedJoin{firstCol, firstRow, lastCol, lastRow});
}

void RecordingWorksheetWriter::WriteTitleRow(const std::string& text, int row, TitleFrame frame)
{
    titles[row] = RecordedTitle{text, frame};
    Store(0, row, RecordedCell{text, {}, PresetStyle::Title, false});
    MergeCellRange(0, row, columns - 1, row);
}

void RecordingWorksheetWriter::SetTitleRowFrame(int row, TitleFrame frame)
{
    titles[row].frame = frame;
}

void RecordingWorksheetWriter::BeginComputation()
{
    ++computationsBegun;
    hidden = true;
}

void RecordingWorksheetWriter::EndComputation(bool timingFooter)
{
    ++computationsEnded;
    if (timingFooter) {
        footerOn = timingsOn ? 1 : 0;
        if (timingsOn)
            footerText = RecordedTimingFooter;
    }
    hidden = false;
}

void RecordingWorksheetWriter::AbandonComputation()
{
    ++computationsAbandoned;
}

const RecordedCell* RecordingWorksheetWriter::CellAt(int col, int row) const
{
    const auto found = cells.find({row, col});
    return found == cells.end() ? nullptr : &found->second;
}

std::string RecordingWorksheetWriter::Text(int col, int row) const
{
    const RecordedCell* cell = CellAt(col, row);
    return cell ? cell->text : std::string();
}

std::string RecordingWorksheetWriter::ExtraText(int col, int row) const
{
    const RecordedCell* cell = CellAt(col, row);
    return cell ? cell->extraText : std::string();
}

std::string RecordingWorksheetWriter::CopiedText(int col, int row) const
{
    const RecordedCell* cell = CellAt(col, row);
    if (!cell)
        return {};
    return cell->style == PresetStyle::SymbolLabel ? cell->extraText : cell->text;
}

std::optional<PresetStyle> RecordingWorksheetWriter::StyleAt(int col, int row) const
{
    const RecordedCell* cell = CellAt(col, row);
    if (!cell)
        return std::nullopt;
    return cell->style;
}

bool RecordingWorksheetWriter::IsButton(int col, int row) const
{
    const RecordedCell* cell = CellAt(col, row);
    return cell && cell->button;
}

std::vector<std::string> RecordingWorksheetWriter::RowTexts(int row) const
{
    std::vector<std::string> texts;
    for (int c = 0; c < columns; ++c)
        texts.push_back(Text(c, row));
    return texts;
}

const RecordedJoin* RecordingWorksheetWriter::JoinAt(int col, int row) const
{
    for (const RecordedJoin& join : joins) {
        if (col >= join.firstCol && col <= join.lastCol && row >= join.firstRow && row <= join.lastRow)
            return &join;
    }
    return nullptr;
}

std::vector<std::string> RecordingWorksheetWriter::TitleTexts() const
{
    std::vector<std::string> texts;
    for (const auto& [row, title] : titles)
        texts.push_back(title.text);
    return texts;
}

} // namespace testing_support
