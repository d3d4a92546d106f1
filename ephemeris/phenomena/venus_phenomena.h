// Venus' phenomena seen from the Earth, year by year: its superior and
// inferior conjunctions, greatest elongations with their angle, stationary
// points in right ascension and greatest brilliancies. Each event is
// seeded by its mean date and refined on the position engine.
#pragma once

#include "ephemeris/phenomena/inner_phenomena_searches.h"

#include <functional>
#include <vector>

class WorksheetWriter;

// One event of the list: JD (TT), DBL_MAX when its refinement found
// nothing; extra is the angle (degrees) of an elongation, else 0.
struct VenusEvent {
    double jd = 0.0;
    double extra = 0.0;
};

// Eight events per synodic cycle, in this order: superior conjunction,
// greatest eastern elongation, first greatest brilliancy, first station,
// inferior conjunction, second station, second greatest brilliancy,
// greatest western elongation; from the cycle of the last superior
// conjunction before the first year to the one beyond the year after the
// last. An event whose search needs an absent one is absent too.
// `goesOn`, when given, is asked before each cycle with the days searched
// and the days of the search; when it answers false the search ends with
// the cycles found so far.
std::vector<VenusEvent> FindVenusPhenomena(int firstYear, int yearCount,
                                           const InnerPhenomenaRefiner& refiner = EngineRefiner(),
                                           const std::function<bool(double done, double days)>& goesOn = {});

// The table of yearCount years from firstYear, one row a year; sets
// PhenomenaBody to Venus. An absent event leaves its cell blank and the
// later events are written all the same.
void WriteVenusPhenomena(WorksheetWriter& writer, int firstYear, int yearCount,
                         const InnerPhenomenaRefiner& refiner = EngineRefiner());
