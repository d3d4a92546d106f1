// Mercury's phenomena seen from the Earth, year by year: its greatest
// elongations with their angle, its stationary points in right ascension
// and its inferior and superior conjunctions with the Sun. Each event is
// seeded by its mean date and refined on the position engine.
#pragma once

#include "ephemeris/phenomena/inner_phenomena_searches.h"

#include <array>
#include <cfloat>
#include <vector>

class WorksheetWriter;

// One row of the table: the events of one synodic cycle that fall in the
// year (1 January 0 h TT to the next, both included), DBL_MAX for the
// others.
struct MercuryCycle {
    enum Event { East, FirstStation, Inferior, SecondStation, West, Superior, EventCount };
    std::array<double, EventCount> dates{DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX};
    double eastDegrees = 0.0;
    double westDegrees = 0.0;

    bool Empty() const;
};

// The rows of the year: of the four cycles from the one whose inferior
// conjunction is nearest 1 January, each with the superior conjunction
// that follows its western elongation, those with an event in the year;
// before them, when it falls in the year, the superior conjunction that
// ends the cycle before (a row of its own, the other events of that cycle
// lying in the year before).
std::vector<MercuryCycle> FindMercuryYear(int year, const InnerPhenomenaRefiner& refiner = EngineRefiner());

// The table of yearCount years from firstYear; sets PhenomenaBody to
// Mercury.
void WriteMercuryPhenomena(WorksheetWriter& writer, int firstYear, int yearCount,
                           const InnerPhenomenaRefiner& refiner = EngineRefiner());
