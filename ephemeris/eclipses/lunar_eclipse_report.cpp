/*
 * Writes the lunar eclipse report as a worksheet. The geometry at the given full Moon decides
 * whether there is an eclipse. A second evaluation then refines the middle and supplies the
 * half-durations, and the contacts are listed in UT with position angles. Everything is written
 * inside a ComputationScope, which ends with false for the no-eclipse sheet and true otherwise.
 */
#include "ephemeris/eclipses/lunar_eclipse_report.h"

#include "ephemeris/eclipses/eclipse_delta_t.h"
#include "ephemeris/eclipses/lunar_eclipse.h"
#include "ephemeris/moon/moon_report_text.h"

#include "shell/worksheet/worksheet_writer.h"

namespace {

// Row 3 holds the column headings, so the contacts start below it.
constexpr int FirstContactRow = 4;

struct Contact {
    const char* name;
    double jdTT;
    bool totality;  // no position angle: the Moon is inside the umbra
};

void WriteNoEclipse(WorksheetWriter& writer, double jdTT)
{
    StartSheet(writer, 1, 2);
    writer.WriteStyledCell(0, 0, PresetStyle::Plain, "Full Moon : " + JdDateText(nullptr, jdTT));
    writer.WriteStyledCell(0, 1, PresetStyle::Plain, "No Eclipse at this time");
    writer.columnTextWidths.assign(1, 60);
    writer.footerAllowed = 0;
}

} // namespace

void ReportLunarEclipse(WorksheetWriter& writer, double jdTT)
{
    ComputationScope computation(writer);
    writer.kind = KindTextReport;
    const LunarEclipseGeometry atFullMoon = LunarEclipseAt(jdTT);
    const int type = static_cast<int>(atFullMoon[0]);
    if (type == NoLunarEclipse) {
        WriteNoEclipse(writer, jdTT);
        computation.End(false);
        return;
    }

    // dT in seconds, taken at the full Moon and used for every contact; dividing by 86400 turns it
    // into days for the step from TT to UT.
    const double dt = EclipseDeltaTSeconds(jdTT);
    StartSheet(writer, 3, 10);
    SetFirstTitleLine(writer, "<<>> Full Moon : " + JdDateText(nullptr, jdTT) + "TT");

    // g[4] is the offset to the middle. The first jump starts from the full Moon, and the second
    // evaluation corrects it from that estimate. Half-durations and magnitude come from this
    // second evaluation.
    const double firstMiddle = jdTT + atFullMoon[4];
    const LunarEclipseGeometry g = LunarEclipseAt(firstMiddle);
    const double middle = firstMiddle + g[4];
    // Penumbral magnitude for a penumbral eclipse, umbral magnitude for the other types.
    const double magnitude = g[0] == PenumbralLunarEclipse ? g[5] : g[6];
    AddTitleLine(writer, std::string(LunarEclipseTypeName(type)) + PrintfText(" Eclipse, mag %.3f (dT:%.1f)", magnitude, dt));
    AddLastTitleLine(writer, "Middle of Eclipse : " + JdDateText(nullptr, middle - dt / 86400.0));

    writer.WriteStyledCell(0, 3, PresetStyle::Label, "Moon");
    writer.WriteStyledCell(1, 3, PresetStyle::Label, "UT");
    writer.WriteStyledCell(2, 3, PresetStyle::Label, "Pos angle");
    writer.headingRowCount = 1;

    // Contacts are pushed in time order: a penumbral eclipse gives 2 rows, a partial one 4 and a
    // total one 6.
    std::vector<Contact> contacts = {{"enters penumbra", middle - g[1], false}};
    if (g[0] > PenumbralLunarEclipse)
        contacts.push_back({"enters umbra", middle - g[2], false});
    if (g[0] > PartialLunarEclipse) {
        contacts.push_back({"enters totality", middle - g[3], true});
        contacts.push_back({"leaves totality", middle + g[3], true});
    }
    if (g[0] > PenumbralLunarEclipse)
        contacts.push_back({"leaves umbra", middle + g[2], false});
    contacts.push_back({"leaves penumbra", middle + g[1], false});

    int row = FirstContactRow;
    for (const Contact& c : contacts) {
        // UT is used for display only; the position angle is computed at the TT instant.
        const double ut = c.jdTT - dt / 86400.0;
        writer.WriteStyledCell(0, row, PresetStyle::Number, c.name);
        writer.WriteStyledCell(1, row, PresetStyle::Plain, JdDateText(nullptr, ut), JdExtraText(ut));
        if (c.totality)
            writer.WriteStyledCell(2, row, PresetStyle::CentredNumber, "-- --");
        else
            writer.WriteStyledCell(2, row, PresetStyle::Number, PrintfText("%.3f", MoonPositionAngle(c.jdTT)));
        ++row;
    }
    // For example, a total eclipse ends at row 4 + 6 = 10.
    writer.SetRowCount(row);
    computation.End(true);
}
