// The phenomena tables: geocentric (Mercury, Venus, the outer bodies) and
// heliocentric (with Neptune's and Pluto's apsides). Each branch calls its
// writer once it exists.
#include "ephemeris/ephemeris_tables.h"

TableOutcome WritePhenomenaTable(const PhenomenaRequest& request, WorksheetWriter&)
{
    if (request.centre == PhenomenaCentre::Heliocentric) {
        if (request.body == NeptuneId)
            return TableOutcome::NotAvailable;  // Neptune's apsides, without footer

        return TableOutcome::NotAvailable;  // heliocentric phenomena, Pluto's apsides
    }
    if (request.body == MercuryId)
        return TableOutcome::NotAvailable;

    if (request.body == VenusId)
        return TableOutcome::NotAvailable;

    return TableOutcome::NotAvailable;  // the outer bodies
}
