// The special tables of a Run. Each case calls its table's writer once it
// exists.
#include "ephemeris/ephemeris_tables.h"

#include "ephemeris/elements_sheet.h"
#include "ephemeris/ephemeris_selection.h"
#include "ephemeris/rise_set_sheet.h"

namespace {

TableOutcome WriteElementsTable(const EphemerisTableRequest& request, WorksheetWriter& writer)
{
    const ElementsSheetRequest elements{request.dates, request.bodies, FrameCodeText(request.code), request.suffix};
    return WriteElementsSheet(writer, elements, RunTitle) ? TableOutcome::Failed : TableOutcome::Written;
}

}  // namespace

TableOutcome WriteRunTable(FrameTable table, const EphemerisTableRequest& request, WorksheetWriter& writer)
{
    switch (table) {
    case FrameTable::Elements:
        return WriteElementsTable(request, writer);

    case FrameTable::RiseSet:
        WriteRiseSetTransitSheet(writer, {request.dates, request.bodies, request.station}, RunTitle);
        return TableOutcome::Written;

    case FrameTable::SatelliteData:
        return TableOutcome::NotAvailable;

    case FrameTable::Navigation:
        return TableOutcome::NotAvailable;

    case FrameTable::General:
        break;
    }
    return TableOutcome::Failed;
}

std::string TableName(FrameTable table)
{
    switch (table) {
    case FrameTable::Elements:
        return "Osculating orbital elements";
    case FrameTable::RiseSet:
        return "Rising, transit, setting";
    case FrameTable::SatelliteData:
        return "Satellite data";
    case FrameTable::Navigation:
        return "Topocentric data for navigation";
    case FrameTable::General:
        break;
    }
    return "Ephemeris";
}
