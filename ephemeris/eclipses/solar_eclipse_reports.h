// The worksheets of a solar eclipse: its global circumstances (with the
// buttons for the local circumstances, the central path and the world
// map), the central path minute by minute, and the local circumstances
// for one observer. Times are shown in UT.
#pragma once

#include "ephemeris/eclipses/observer_position.h"
#include "ephemeris/eclipses/solar_eclipse.h"

#include "shell/worksheet/solar_eclipse_ref.h"

class WorksheetWriter;

// The global circumstances of the computed eclipse; the sheet keeps the
// eclipse for its buttons and the eclipse gets its title. A type 0 eclipse
// gives a sheet that says "No Eclipse", with no rows and no buttons.
void ReportGlobalCircumstances(WorksheetWriter& writer, SolarEclipseRef eclipse);

// One line of the global table: circumstance row `circumstance` at
// `outputRow`, the time in UT with dT (seconds) taken at the conjunction.
void ReportCircumstanceRow(WorksheetWriter& writer, int circumstance, int outputRow, const SolarEclipse& eclipse,
                           double deltaTSeconds);

// The central path, recomputed: one row per UT minute of the central line.
void ReportCentralPath(WorksheetWriter& writer, SolarEclipseRef eclipse);

// The local circumstances for the observer typed in the "Observer
// Position" dialog; the observer is stored in the eclipse.
void ReportLocalCircumstances(WorksheetWriter& writer, SolarEclipseRef eclipse, const ObserverPosition& position);

// "%dm%.0fs" of a span in minutes, rounded to whole seconds first (so
// 2.998 minutes is "3m0s", never "2m60s").
std::string MinutesSecondsText(double minutes);
