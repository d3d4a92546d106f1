// Heliocentric phenomena: revolution by revolution, the passages of the
// body of PhenomenaBody through its perihelion, its nodes, its greatest
// northern and southern heliocentric latitudes and its aphelion, from its
// osculating elements refined on the position engine; Pluto's two built-in
// rows, and the built-in table of Neptune's apsides from -94 to 2954.
#pragma once

#include "ephemeris/positions/jpl_coverage.h"
#include "ephemeris/positions/osculating_elements.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class WorksheetWriter;

// The passage kinds, in the order of the heading table.
enum PassageKind : int {
    PassagePerihelion = 0,
    PassageAscendingNode = 1,
    PassageGreatestLatitudeNorth = 2,
    PassageAphelion = 3,
    PassageDescendingNode = 4,
    PassageGreatestLatitudeSouth = 5,
};

// The kinds of columns 0 to 5, by the quadrant of the argument of
// perihelion: the columns follow the orbit from the perihelion.
extern const int HeliocentricColumnOrders[4][6];

// The text (and third string) of an empty event cell: 13 blanks.
extern const std::string BlankEventText;

// The date (JD TT) of the passage of that kind after the apsis at apsisJd
// (the perihelion, or the aphelion when afterAphelion), from e, omega and n
// of the elements; the nodes of bodies beyond Mars and the greatest
// latitudes of bodies beyond Venus are refined on the position engine. The
// body is PhenomenaBody.
double ApsisOrAnglePassage(bool afterAphelion, double apsisJd, const OrbitalElements& elements, int kind);

// One event cell at (column, row): the TT date "%Y %text3M %D %hm" with the
// JD "%.5f" as third string, BlankEventText for jd 0. The position moves
// on; a row reaching rowCount is appended to the sheet.
void WriteEventCell(WorksheetWriter& writer, int& rowCount, int& column, int& row, double jd);

// The passages of a table, row by row, six a row in the columns' kinds (0
// for a blank cell), and its reach: from the first to the last day the
// search consulted the position engine on or shows (nothing for Pluto's
// built-in rows and for the loaded minor planets, whose orbits need no
// theory). A day without positions ends the search.
struct HeliocentricPassages {
    std::vector<int> kinds;
    std::vector<double> cells;
    std::optional<JdSpan> reach;
};

// revolutionCount revolutions from 1 January of firstYear, the first of
// them holding the first passages after that date. `goesOn`, when given, is
// asked before each revolution with the rows found and the rows asked for;
// when it answers false the search ends with the rows found so far.
HeliocentricPassages FindHeliocentricPassages(int firstYear, int revolutionCount,
                                              const std::function<bool(int done, int rows)>& goesOn = {});

// The table of those passages, titled "<<>>" + PhenomenaTitle.
void WriteHeliocentricPassages(WorksheetWriter& writer, const HeliocentricPassages& passages,
                               int revolutionCount);

// The question FindHeliocentricPassages asks, answered by the worksheet's
// run: false once the user has cancelled it.
std::function<bool(int done, int rows)> HeliocentricRowsGoOn(WorksheetWriter& writer);

// Both: the table of revolutionCount revolutions from 1 January of
// firstYear.
void WriteHeliocentricPhenomena(WorksheetWriter& writer, int firstYear, int revolutionCount);

// The built-in table of Neptune's apsides.
void WriteNeptuneApsides(WorksheetWriter& writer);
