/*
 * Writes the global circumstances of a solar eclipse into a worksheet. The output is a title block
 * with the type, the conjunction in UT and, for a non-central eclipse, the magnitude, then one
 * line per circumstance found and a line of buttons. Stored times are in TT and are shown in UT by
 * subtracting delta T taken at the conjunction. Writing the report also fills the eclipse's title.
 */
#include "ephemeris/eclipses/solar_eclipse_reports.h"

#include "ephemeris/eclipses/eclipse_delta_t.h"
#include "ephemeris/moon/moon_report_text.h"

#include "core/text/angle_text.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr const char* GlobalHeadings[4] = {"Circumstance", "UT", "Long.", "Lat."};

// An index past the matrix reads as DBL_MAX, so an unfilled matrix shows every row as absent.
double CircumstanceValue(const SolarEclipse& e, int row, int column)
{
    const std::size_t i = static_cast<std::size_t>(row * 3 + column);
    return i < e.circumstances.data.size() ? e.circumstances.data[i] : DBL_MAX;
}

// This depends on the enum order, where types 4 to 7 are the central ones.
bool IsCentral(int type) { return type >= AnnularEclipse; }

// The two lines on the conjunction, the second the last title line when
// `last`.
void WriteConjunctionLines(WorksheetWriter& writer, const SolarEclipse& e, double dT, bool last)
{
    AddTitleLine(writer, "UT of geocentric conjunction in right ascension :");
    // dT is in seconds, so dividing by 86400 gives days: 69.2 s is about 0.000801 day.
    const double ut = e.tConjunction - dT / 86400.0;
    const std::string line = PrintfText("JD%.6f %s (dT:%.1f)", ut, JdDateText(nullptr, ut).c_str(), dT);
    if (last)
        AddLastTitleLine(writer, line);
    else
        AddTitleLine(writer, line);
}

void WriteNoEclipse(WorksheetWriter& writer, const SolarEclipse& e)
{
    StartSheet(writer, 4, 3);
    // Without a conjunction the sheet has just its one title line.
    if (!IsPresent(e.tConjunction)) {
        SetFirstTitleLine(writer, "<<>> No Eclipse");
        writer.SetRowCount(1);
        return;
    }
    SetFirstTitleLine(writer, "<<>> No Eclipse");
    const double dT = EclipseDeltaTSeconds(e.tConjunction);
    WriteConjunctionLines(writer, e, dT, true);
    // The sheet has no table, so its rows are the title lines alone.
    writer.SetRowCount(writer.titleLineCount);
}

} // namespace

void ReportCircumstanceRow(WorksheetWriter& writer, int circumstance, int outputRow, const SolarEclipse& e,
                           double deltaTSeconds)
{
    // OrderCircumstances can swap labels through rowNames; a name out of range is shown empty.
    const int name = e.rowNames[static_cast<std::size_t>(circumstance)];
    writer.WriteStyledCell(0, outputRow, PresetStyle::LeftLabel,
                           name >= 0 && name < CircumstanceCount ? CircumstanceNames[name] : "");
    // Every row uses the delta T of the conjunction, not one taken at its own time.
    const double ut = CircumstanceValue(e, circumstance, CircumstanceTimeColumn) - deltaTSeconds / 86400.0;
    writer.WriteStyledCell(1, outputRow, PresetStyle::Plain, JdDateText(nullptr, ut), PrintfText("%.5f", ut));
    writer.WriteStyledCell(
        2, outputRow, PresetStyle::Number,
        FormatAngle("dms", AngleFromDecimal(CircumstanceValue(e, circumstance, CircumstanceLongitudeColumn))));
    writer.WriteStyledCell(
        3, outputRow, PresetStyle::Number,
        FormatAngle("dms", AngleFromDecimal(CircumstanceValue(e, circumstance, CircumstanceLatitudeColumn))));
}

void ReportGlobalCircumstances(WorksheetWriter& writer, SolarEclipseRef eclipse)
{
    if (!eclipse)
        return;
    SolarEclipse& e = *eclipse;
    ComputationScope computation(writer);
    writer.eclipse = eclipse;
    writer.kind = KindEclipseReport;
    // An out-of-range type is treated as NoEclipse, which keeps the EclipseTypeNames index in
    // range.
    const int type = e.type >= 0 && e.type < EclipseTypeCount ? e.type : NoEclipse;
    if (type == NoEclipse) {
        WriteNoEclipse(writer, e);
        writer.footerAllowed = 0;
        computation.End(false);
        return;
    }

    const bool central = IsCentral(type);
    StartSheet(writer, 4, central ? 14 : 9);
    const double dT = EclipseDeltaTSeconds(e.tConjunction);
    const double conjunctionUT = e.tConjunction - dT / 86400.0;
    SetFirstTitleLine(writer, PrintfText("<<>> %s Eclipse of the Sun", EclipseTypeNames[type]));
    // For a central eclipse the conjunction line closes the title; otherwise the magnitude line
    // does.
    WriteConjunctionLines(writer, e, dT, central);
    if (!central)
        AddLastTitleLine(writer, PrintfText("Magnitude of greatest eclipse : %.3f", e.magnitude));
    // The title's date is the conjunction in UT, not in TT.
    e.title = PrintfText("%s Solar Eclipse of %s", EclipseTypeNames[type],
                         JdDateText("%Y/%M/%D", conjunctionUT).c_str());

    int row = writer.titleLineCount;
    for (int c = 0; c < 4; ++c)
        writer.WriteStyledCell(c, row, PresetStyle::Heading, GlobalHeadings[c]);
    writer.headingRowCount = 1;
    ++row;

    // Rows not found are left out; the umbral and central rows belong to
    // central eclipses only.
    for (int r = 0; r < CircumstanceCount; ++r) {
        const bool always = r == EclipseBeginsRow || r == LocalNoonRow || r == EclipseEndsRow;
        if (!(always || central) || !IsPresent(CircumstanceValue(e, r, CircumstanceTimeColumn)))
            continue;
        ReportCircumstanceRow(writer, r, row, e, dT);
        // With noNoonPoint set, row 4 holds greatest eclipse, so its label is overwritten.
        if (r == LocalNoonRow && e.noNoonPoint)
            writer.WriteStyledCell(0, row, PresetStyle::LeftLabel, "Greatest Eclipse");
        ++row;
    }

    // The Path button is offered for central eclipses only; otherwise the cell is left blank.
    writer.WriteStyledCell(0, row, PresetStyle::LeftLabel, "Press button for ...");
    writer.WriteButtonCell(1, row, "Local circumstances");
    if (central)
        writer.WriteButtonCell(2, row, "Path");
    else
        writer.WriteStyledCell(2, row, PresetStyle::Plain, "");
    writer.WriteButtonCell(3, row, "Graph");
    ++row;
    writer.SetRowCount(row);
    writer.footerAllowed = 0;
    computation.End(false);
}
