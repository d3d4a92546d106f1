// The worksheet of heliocentric osculating elements (the Run of the
// ephemeris page with the orbital-elements frame): for each date and each
// body a row of classical elements, with the equinoctial ones kept beside
// them for the heading click to switch to.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"
#include "shell/worksheet/worksheet_writer.h"

#include <string>
#include <vector>

struct ElementsSheetRequest {
    std::vector<Instant> dates;    // the sheet's dates, in any scale
    std::vector<BodyId> bodies;    // the bodies of the Run, in order
    std::string frameCode = "O000";  // [1] '0': J2000, else the mean ecliptic of the date
    std::string titleSuffix;       // " [<set name>]" when a loaded minor planet is among the bodies
};

// Writes the sheet on a new worksheet; the caller begins and ends the
// computation around it. Rows go date after date, one per body (a blank
// row for a body without a state at that date). `runTitle` receives the
// Run's title. True, with nothing written, when there is no body.
[[nodiscard]] bool WriteElementsSheet(WorksheetWriter& writer, const ElementsSheetRequest& request,
                                      std::string& runTitle);
