#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include <utility>

namespace {

double& At(SolarEclipse& e, int row, int column) { return e.circumstances.data[row * 3 + column]; }

double Time(SolarEclipse& e, int row) { return At(e, row, CircumstanceTimeColumn); }
double Latitude(SolarEclipse& e, int row) { return At(e, row, CircumstanceLatitudeColumn); }
bool Present(SolarEclipse& e, int row) { return IsPresent(Time(e, row)); }

void SwapRows(SolarEclipse& e, int a, int b)
{
    for (int column = 0; column < 3; ++column)
        std::swap(At(e, a, column), At(e, b, column));
}

// The two limit rows `early` and `late` of one end of the central line, the
// central row between them in time. A lone limit on the wrong side of the
// central row moves to the other limit's (absent) row, so that the central
// row keeps the central line; the names then follow latitude.
void OrderInTime(SolarEclipse& e, int early, int centre, int late)
{
    if (Present(e, early) && Present(e, late)) {
        if (Time(e, early) > Time(e, late))
            SwapRows(e, early, late);
    } else if (Present(e, early)) {
        if (Present(e, centre) && Time(e, early) > Time(e, centre))
            SwapRows(e, early, late);
    } else if (Present(e, late)) {
        if (Present(e, centre) && Time(e, late) < Time(e, centre))
            SwapRows(e, late, early);
    }
}

// north and south are the rows named "northern" and "southern" by default.
void NameByLatitude(SolarEclipse& e, int north, int centre, int south)
{
    if (Present(e, north) && Present(e, south)) {
        if (Latitude(e, north) < Latitude(e, south)) {
            e.rowNames[north] = south;
            e.rowNames[south] = north;
        }
    } else if (!Present(e, centre)) {
        return;
    } else if (Present(e, north)) {
        if (Latitude(e, north) < Latitude(e, centre))
            e.rowNames[north] = south;
    } else if (Present(e, south)) {
        if (Latitude(e, south) > Latitude(e, centre))
            e.rowNames[south] = north;
    }
}

} // namespace

void OrderCircumstances(SolarEclipse& e)
{
    if (e.circumstances.rows < CircumstanceCount || e.circumstances.columns != 3)
        return;
    OrderInTime(e, NorthernUmbraBeginsRow, CentreLineBeginsRow, SouthernUmbraBeginsRow);
    OrderInTime(e, SouthernUmbraEndsRow, CentreLineEndsRow, NorthernUmbraEndsRow);
    NameByLatitude(e, NorthernUmbraBeginsRow, CentreLineBeginsRow, SouthernUmbraBeginsRow);
    NameByLatitude(e, NorthernUmbraEndsRow, CentreLineEndsRow, SouthernUmbraEndsRow);
}
