// The events of a Galilean or Saturnian satellite: the search first, then
// the worksheet when it found some.
#include "ephemeris/ephemeris_tables.h"
#include "ephemeris/satellite_events.h"
#include "ephemeris/satellite_events_sheet.h"

TableOutcome WriteSatelliteEventsTable(const SatelliteEventsRequest& request,
                                       const std::function<WorksheetWriter&()>& openWorksheet,
                                       std::string& documentTitle)
{
    if (!FindSatelliteEvents(request.firstJdTT, request.lastJdTT, request.satellite, request.askContinue))
        return TableOutcome::Failed;
    WorksheetWriter& writer = openWorksheet();
    WriteSatelliteEventsSheet(documentTitle, writer, request.satellite, request.firstJdTT);
    return TableOutcome::Written;
}
