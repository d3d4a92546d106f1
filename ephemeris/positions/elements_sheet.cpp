#include "ephemeris/positions/elements_sheet.h"

#include "core/time/time_scales.h"
#include "ephemeris/positions/elements_sheet_texts.h"
#include "ephemeris/positions/osculating_elements.h"
#include "shell/worksheet/elements_tables.h"

namespace {

constexpr int ElementColumns = 7;

void StartTable(TextTable& table)
{
    table.Clear();
    table.columns = ElementColumns;
}

void AppendRow(TextTable& table, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        table.Append(text);
}

void FillElementsTables(WorksheetWriter& writer, const ElementsSheetRequest& request)
{
    StartTable(writer.classicalElements);
    StartTable(writer.equinoctialElements);
    const int dates = static_cast<int>(request.dates.size());
    for (int d = 0; d < dates; ++d) {
        // Cancelled: the dates computed so far.
        if (!RunGoesOn(writer, d, dates)) {
            writer.dateCount = d;
            writer.sheetDates.resize(static_cast<std::size_t>(d));
            break;
        }
        const double jdTT = InstantToTTJD(request.dates[static_cast<std::size_t>(d)]);
        for (BodyId id : request.bodies) {
            OrbitalElements elements;
            double vector[6];
            const ElementsRowTexts row = ElementVector(jdTT, &elements, id, vector, request.frameCode.c_str())
                                             ? BlankElementsRow()
                                             : FormatElementsRow(id, elements, vector);
            AppendRow(writer.classicalElements, row.classical);
            AppendRow(writer.equinoctialElements, row.equinoctial);
        }
    }
    writer.classicalElements.PadToWholeRows();
    writer.equinoctialElements.PadToWholeRows();
}

}  // namespace

bool WriteElementsSheet(WorksheetWriter& writer, const ElementsSheetRequest& request, std::string& runTitle)
{
    if (request.bodies.empty())
        return true;
    const std::string frameCode = request.frameCode.size() >= 2 ? request.frameCode : std::string("O000");
    ElementsSheetRequest checked = request;
    checked.frameCode = frameCode;

    const int bodies = static_cast<int>(request.bodies.size());
    writer.dateCount = static_cast<int>(request.dates.size());
    writer.sheetDates = request.dates;
    writer.bodyIds = request.bodies;
    writer.groupsAreBodies = 1;
    writer.kind = KindJoinedDateMajor;
    writer.headingRowCount = 1;
    FillElementsTables(writer, checked);

    writer.groupCount = bodies;
    StartSheet(writer, 8, writer.dateCount * bodies + 4);
    runTitle = ElementsRunTitle(request.bodies, frameCode.c_str());
    SetFirstTitleLine(writer, "Heliocentric Osculating Orbital Elements" + request.titleSuffix);
    AddTitleLine(writer, "referred to the Mean Ecliptic and Equinox of " + ElementsEquinoxName(frameCode.c_str()));
    AddLastTitleLine(writer, "<<>>        (EMB = Earth-Moon Barycenter)");
    writer.WriteStyledCell(0, writer.titleLineCount, PresetStyle::Label, "");

    writer.headerDescription = ClassicalElementsHeadings();
    writer.headerJoins.clear();
    writer.textTable.Assign(writer.classicalElements);
    writer.elementsTableShown = 0;
    return false;
}
