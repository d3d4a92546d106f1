/*
 * Writes the cells that the Mercury and Venus tables share. An absent date (DBL_MAX or non-finite,
 * by IsFound) becomes a one-blank cell with a one-blank third string, and a found date takes its
 * texts from WriteJdCell or JdCellTextsOf. WriteInnerHeadings puts the title on row 0 and the
 * headings on rows 1 and 2.
 */
#include "ephemeris/phenomena/inner_phenomena_cells.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/inner_phenomena_searches.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "shell/worksheet/worksheet_texts.h"
#include "shell/worksheet/worksheet_writer.h"

bool InYear(double jd, double jd0, double jd1)
{
    return IsFound(jd) && jd >= jd0 && jd <= jd1;
}

void WriteEventCell(WorksheetWriter& writer, int col, int row, double jd)
{
    if (!IsFound(jd)) {
        writer.WriteStyledCell(col, row, PresetStyle::Plain, " ", " ");
        return;
    }
    WriteJdCell(writer, col, row, jd);
}

void WriteElongationCell(WorksheetWriter& writer, int col, int row, double jd, double degrees)
{
    // An absent elongation goes to the blank cell, so its angle (0) is never shown.
    if (!IsFound(jd)) {
        WriteEventCell(writer, col, row, jd);
        return;
    }
    const JdCellTexts texts = JdCellTextsOf(jd);
    writer.WriteStyledCell(col, row, PresetStyle::Plain,
                           texts.text + " (" + FormatAngle("dm", AngleFromDecimal(degrees)) + ")", texts.extraText);
}

void WriteInnerHeadings(WorksheetWriter& writer, const char* const* first, const char* const* second, int columns)
{
    SetTitleLine(writer, "<<>>" + PhenomenaTitle, 0);
    for (int col = 0; col < columns; ++col) {
        writer.WriteStyledCell(col, 1, PresetStyle::Heading, first[col]);
        writer.WriteStyledCell(col, 2, PresetStyle::Heading, second[col]);
    }
}
