#include "shell/worksheet/worksheet_writer.h"

#include "shell/worksheet/date_column_format.h"
#include "shell/worksheet/worksheet_texts.h"

void SetFirstTitleLine(WorksheetWriter& writer, const std::string& text)
{
    writer.titleLineCount = 1;
    writer.WriteTitleRow(text, 0, TitleFrame::Top);
}

void AddTitleLine(WorksheetWriter& writer, const std::string& text)
{
    ++writer.titleLineCount;
    writer.WriteTitleRow(text, writer.titleLineCount - 1, TitleFrame::Middle);
}

void AddLastTitleLine(WorksheetWriter& writer, const std::string& text)
{
    ++writer.titleLineCount;
    writer.WriteTitleRow(text, writer.titleLineCount - 1, TitleFrame::Bottom);
}

void SetTitleLine(WorksheetWriter& writer, const std::string& text, int row)
{
    if (row < 0)
        return;
    writer.titleLineCount = row + 1;
    if (row == 0) {
        writer.WriteTitleRow(text, 0, TitleFrame::Box);
        return;
    }
    writer.WriteTitleRow(text, row, TitleFrame::Bottom);
    writer.SetTitleRowFrame(row - 1, TitleFrame::Top);
}

void SetFooterText(WorksheetWriter& writer, const std::string& text)
{
    writer.footerText = text;
    writer.footerOn = 1;
}

void SetTimingFooter(WorksheetWriter& writer, const Stopwatch& start)
{
    SetFooterText(writer, ProcessorTimeFooterSince(start));
}

void WriteJdCell(WorksheetWriter& writer, int column, int row, double jd)
{
    const JdCellTexts texts = JdCellTextsOf(jd);
    writer.WriteStyledCell(column, row, PresetStyle::Plain, texts.text, texts.extraText);
}

void WriteDateColumn(WorksheetWriter& writer, const std::vector<Instant>& dates, int column, int firstRow,
                     int count, int stride, OutputTimeType form)
{
    count = std::min(count, static_cast<int>(dates.size()));
    if (count <= 0)
        return;
    const std::vector<Instant> shown(dates.begin(), dates.begin() + count);
    const std::vector<std::string> texts = DateColumnTexts(shown, form);
    for (int i = 0; i < count; ++i)
        writer.WriteStyledCell(column, firstRow + i * stride, PresetStyle::Label, texts[static_cast<std::size_t>(i)]);
}
