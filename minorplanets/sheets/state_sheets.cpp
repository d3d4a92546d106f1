// The Pos/Vel and Elements worksheets: every record's stored state carried
// to the date, as a state on the J2000 equator or as elements on the J2000
// ecliptic.
#include "minorplanets/positions/minor_planet_positions.h"
#include "minorplanets/sheets/minor_planet_sheet_text.h"
#include "minorplanets/sheets/minor_planet_sheets.h"

#include "ephemeris/moon/moon_report_text.h"
#include "ephemlib/ephemlib.h"
#include "shell/worksheet/worksheet_writer.h"

namespace {

// Rows 0 and 1 hold the titles and row 2 the headings, so body index i sits on row 3 + i.
constexpr int FirstBodyRow = 3;

void WriteStateTitles(WorksheetWriter& writer, const std::string& path, double jd)
{
    SetTitleLine(writer, PrintfText("%s, %s", path.c_str(), JdAndDateText(jd).c_str()), 0);
    SetTitleLine(writer, MinorPlanetSortLine, 1);
}

// Number, name, then from column 2 the values; H, G and the diameter last.
void WriteBodyCells(WorksheetWriter& writer, int row, const MinorPlanetRecord& record, int photometryColumn)
{
    writer.WriteStyledCell(0, row, PresetStyle::Plain, PrintfText("%4d", record.number));
    writer.WriteStyledCell(1, row, PresetStyle::Label, record.name);
    // The caller places the photometry columns: 9 on the Pos/Vel sheet and 8 on the Elements
    // sheet. Either way they are the last three of that sheet's columns.
    writer.WriteStyledCell(photometryColumn, row, PresetStyle::Number, PrintfText("%.2f", record.H));
    writer.WriteStyledCell(photometryColumn + 1, row, PresetStyle::Number, PrintfText("%.2f", record.G));
    writer.WriteStyledCell(photometryColumn + 2, row, PresetStyle::Number, DiameterText(record.diameter));
}

} // namespace

void WritePosVelSheet(const MinorPlanetSet& set, double jd, const std::string& path, WorksheetWriter& writer)
{
    const int count = static_cast<int>(set.records.size());
    writer.kind = KindTextReport;
    // Twelve columns: number, name, six state values, the seventh state value under <R>, then H, G
    // and the diameter.
    StartSheet(writer, 12, count + FirstBodyRow);
    // Of the two state sheets, only this one records the date on the writer as its epoch.
    writer.epochJd = jd;
    WriteStateTitles(writer, path, jd);
    WriteHeadingRow(writer, 2, PresetStyle::Heading,
                    {"<n>", "<Name>", "X", "Y", "Z", "X'", "Y'", "Z'", "<R>", "<H>", "<G>", "<Diam>"});
    SetSortRow(writer, 2, {1, 1, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2});
    for (int index = 0; index < count; ++index) {
        const int row = FirstBodyRow + index;
        // Cancelled: the bodies written so far.
        if (!RunGoesOn(writer, index, count)) {
            // Keeps the title and heading rows and the bodies before index; cancelling at index 5
            // keeps rows 0 to 7.
            writer.SetRowCount(row);
            return;
        }
        // All eight entries are zeroed before the call. The sheet uses the first seven: x, y, z
        // and their rates go in columns 2 to 7, and the seventh entry goes in column 8.
        double state[8] = {};
        (void)MinorPlanetState(index, true, jd, state, set);
        for (int k = 0; k < 6; ++k)
            writer.WriteStyledCell(2 + k, row, PresetStyle::Number, PrintfText("%.10f", state[k]));
        writer.WriteStyledCell(8, row, PresetStyle::Number, PrintfText("%.3f", state[6]));
        WriteBodyCells(writer, row, set.records[static_cast<std::size_t>(index)], 9);
    }
}

void WriteElementsSheet(const MinorPlanetSet& set, double jd, const std::string& path, WorksheetWriter& writer)
{
    const int count = static_cast<int>(set.records.size());
    writer.kind = KindTextReport;
    StartSheet(writer, 11, count + FirstBodyRow);
    WriteStateTitles(writer, path, jd);
    WriteHeadingRow(writer, 2, PresetStyle::Heading, {"<n>", "<Name>", "<a>", "<e>", "<i>"});
    // The node and perihelion headings are Greek symbols, each given with a second, plain-text
    // form.
    writer.WriteStyledCell(5, 2, PresetStyle::SymbolLabel, "\u03A9", "OMEGA");
    writer.WriteStyledCell(6, 2, PresetStyle::SymbolLabel, "\u03C9", "omega");
    writer.WriteStyledCell(7, 2, PresetStyle::Heading, "M");
    writer.WriteStyledCell(8, 2, PresetStyle::Heading, "<H>");
    writer.WriteStyledCell(9, 2, PresetStyle::Heading, "<G>");
    writer.WriteStyledCell(10, 2, PresetStyle::Heading, "<Diam>");
    // The sort types follow the columns one for one: 11 entries for the 11 columns.
    SetSortRow(writer, 2, {1, 1, 2, 2, 2, 0, 0, 0, 2, 2, 2});
    for (int index = 0; index < count; ++index) {
        const int row = FirstBodyRow + index;
        // Cancelled: the bodies written so far.
        if (!RunGoesOn(writer, index, count)) {
            writer.SetRowCount(row);
            return;
        }
        const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
        double state[8] = {};
        (void)MinorPlanetState(index, false, jd, state, set);
        double el[8] = {};
        (void)Classel(state, el, MinorPlanetGM(record.number));
        // el[0] and el[1] fill the <a> and <e> columns as plain numbers, while el[2] to el[5] are
        // angles in radians.
        writer.WriteStyledCell(2, row, PresetStyle::Number, PrintfText("%.8f", el[0]));
        writer.WriteStyledCell(3, row, PresetStyle::Number, PrintfText("%.8f", el[1]));
        for (int k = 2; k < 6; ++k)
            writer.WriteStyledCell(2 + k, row, PresetStyle::Number, DegreesText(el[k], 7));
        WriteBodyCells(writer, row, record, 8);
    }
}
