// The events of a Galilean or Saturnian satellite: the search first, then
// the worksheet when it found some. Days the JPL file in use does not hold
// are refused before the search.
#include "ephemeris/positions/ephemeris_tables.h"
#include "ephemeris/positions/theory_coverage.h"
#include "ephemeris/phenomena/satellite_events.h"
#include "ephemeris/phenomena/satellite_events_sheet.h"
#include "ephemeris/phenomena/satellite_event_geometry.h"
#include "shell/worksheet/worksheet_writer.h"

TableOutcome WriteSatelliteEventsTable(const SatelliteEventsRequest& request,
                                       const std::function<WorksheetWriter&()>& openWorksheet,
                                       std::string& documentTitle)
{
    if (RefuseOutsideTheorySpan(JdSpan {request.firstJdTT, request.lastJdTT}))
        return TableOutcome::Failed;
    bool stopped = false;
    const auto goesOn = [&](double done, double days) {
        stopped = request.goesOn && !request.goesOn(done, days);
        return !stopped;
    };
    if (!FindSatelliteEvents(request.firstJdTT, request.lastJdTT, request.satellite, request.askContinue,
                             goesOn, SatelliteEventModel {}))
        return TableOutcome::Failed;
    WorksheetWriter& writer = openWorksheet();
    WriteSatelliteEventsSheet(documentTitle, writer, request.satellite, request.firstJdTT);
    if (stopped) {
        documentTitle += CancelledTitleSuffix;
        SetTitleLine(writer, documentTitle, 0);
    }
    return TableOutcome::Written;
}
