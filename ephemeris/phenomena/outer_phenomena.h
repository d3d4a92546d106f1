// Geocentric phenomena of the bodies beyond the Earth (Mars to Pluto,
// Ceres to Vesta, the loaded minor planets): conjunctions with the Sun,
// oppositions and stationary points in right ascension, year by year, with
// the body's distance and magnitude at each.
#pragma once

#include "core/chebyshev/chebyshev_pair.h"

#include <functional>
#include <vector>

class WorksheetWriter;

// The kinds and their cell texts: 0 "Inf Cnj", 1 "Sup Cnj", 2 "Oppos.",
// 3 "Stat.".
struct OuterEvent {
    double jd = 0.0;  // TT
    double distance = 0.0;  // AU
    double magnitude = 0.0;
    int kind = 0;
};

// The events of the body of PhenomenaBody from 1 January of firstYear to 1
// January of firstYear + yearCount (both included), each once, in the order
// of their dates, with the count of each requested year.
struct OuterEventList {
    std::vector<OuterEvent> events;
    std::vector<std::pair<int, int>> yearCounts;  // (year, count)
};
// `goesOn`, when given, is asked before each window of the search with the
// days searched and the days of the search; when it answers false the
// search ends with the events found so far.
OuterEventList FindOuterPhenomena(int firstYear, int yearCount,
                                  const std::function<bool(double done, double days)>& goesOn = {});

// The pair (sin(lambda_E - lambda_P) of the heliocentric longitudes,
// ecliptic of date; x vy - y vx of the body's apparent geocentric state,
// equator of date, near zero at a station in right ascension) at jd (TT).
ValuePair OuterPhenomenaPairFunction(double jd);

// The table; false, with the worksheet untouched, for Pluto outside 1700 to
// 2099 and when no event was found.
bool WriteOuterPhenomena(WorksheetWriter& writer, int firstYear, int yearCount);
