// The events of a Galilean or Saturnian satellite: its search and its
// writer are called here once they exist.
#include "ephemeris/ephemeris_tables.h"

TableOutcome WriteSatelliteEventsTable(const SatelliteEventsRequest&,
                                       const std::function<WorksheetWriter&()>&, std::string&)
{
    return TableOutcome::NotAvailable;
}
