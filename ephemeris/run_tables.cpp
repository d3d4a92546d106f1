// The special tables of a Run. Each case calls its table's writer once it
// exists.
#include "ephemeris/ephemeris_tables.h"

TableOutcome WriteRunTable(FrameTable table, const EphemerisTableRequest&, WorksheetWriter&)
{
    switch (table) {
    case FrameTable::Elements:
        return TableOutcome::NotAvailable;

    case FrameTable::RiseSet:
        return TableOutcome::NotAvailable;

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
