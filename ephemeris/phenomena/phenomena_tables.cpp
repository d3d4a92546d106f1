// The phenomena tables: geocentric (Mercury, Venus, the outer bodies) and
// heliocentric (with Neptune's and Pluto's apsides).
#include "ephemeris/positions/ephemeris_tables.h"

#include "ephemeris/positions/ephemeris_selection.h"
#include "ephemeris/phenomena/heliocentric_phenomena.h"
#include "ephemeris/phenomena/mercury_phenomena.h"
#include "ephemeris/phenomena/outer_phenomena.h"
#include "ephemeris/positions/table_spans.h"
#include "ephemeris/phenomena/venus_phenomena.h"

TableOutcome WritePhenomenaTable(const PhenomenaRequest& request, WorksheetWriter& writer)
{
    PhenomenaBody = request.body;
    if (RefuseOutsideTheorySpan(PhenomenaSpan(request)))
        return TableOutcome::Failed;
    if (request.centre == PhenomenaCentre::Heliocentric) {
        if (request.body == NeptuneId) {
            WriteNeptuneApsides(writer);
            return TableOutcome::WrittenWithoutFooter;
        }
        // The passages are found before the sheet is written: a table whose
        // search reached past the theory's span is refused, one that stayed
        // inside it is written, however close to the span's end.
        const HeliocentricPassages passages =
            FindHeliocentricPassages(request.fromYear, request.years, HeliocentricRowsGoOn(writer));
        if (RefuseOutsideTheorySpan(passages.reach))
            return TableOutcome::Failed;
        WriteHeliocentricPassages(writer, passages, request.years);
        return TableOutcome::Written;
    }
    if (request.body == MercuryId) {
        WriteMercuryPhenomena(writer, request.fromYear, request.years);
        return TableOutcome::Written;
    }
    if (request.body == VenusId) {
        WriteVenusPhenomena(writer, request.fromYear, request.years);
        return TableOutcome::Written;
    }

    // The outer bodies; a table without events leaves no worksheet.
    return WriteOuterPhenomena(writer, request.fromYear, request.years) ? TableOutcome::Written
                                                                         : TableOutcome::Failed;
}
