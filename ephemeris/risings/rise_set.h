// Rising, setting, meridian transits, prime-vertical crossings and twilight
// of one body at the current station, day by day. Positions come from a
// Chebyshev piece of the body's apparent geocentric place (true equator and
// equinox of date) fitted over a block of days; the station's geocentric
// state is taken off at each evaluation, so the hour angle is that of the
// apparent place of date.
#pragma once

#include "core/bodies/body_id.h"
#include "core/chebyshev/chebyshev_piece.h"
#include "core/chebyshev/chebyshev_series.h"

#include <array>
#include <cfloat>
#include <functional>

// The value of an absent event.
inline constexpr double NoEvent = DBL_MAX;

// Topocentric state: [0] right ascension, [1] declination, [2] distance (AU),
// [3..5] their rates per day, [6] hour angle, [7] altitude, [8] azimuth from
// the north through the east (radians).
inline constexpr int TopocentricValueCount = 9;

// Day results (NoEvent when absent): [0] first rising (TT JD), [1] its
// azimuth (degrees), [2], [3] a second rising, [4..7] the settings alike,
// [8] lower transit, [9] its altitude (degrees), [10], [11] east prime
// vertical, [12], [13] upper transit, [14], [15] west prime vertical;
// [16..23] a second instant of each of the four, in the same order, when
// the day holds it (a day longer than the body's own day).
inline constexpr int SecondEventSlot = 16;
inline constexpr int DayResultCount = 24;

// Twilight results: [0], [1], [2] dawn at Sun altitudes -18, -12, -6
// degrees; [7], [8], [9] dusk at -6, -12, -18 degrees; [3..6] stay NoEvent.
inline constexpr int TwilightResultCount = 10;

// RisingSetting's bits.
inline constexpr int TwoRisings = 1;
inline constexpr int TwoSettings = 2;

// The number of Chebyshev coefficients of a body's piece.
int RiseSetCoefficients(BodyId body);

// One sample or event of a day: its TT JD (NoEvent for an absent event) and
// the topocentric state there.
struct DayRecord {
    double jd = NoEvent;
    double state[TopocentricValueCount] = {};
    int number = 0;  // 0..4 the samples at 0, 6, 12, 18, 24 h; 5..8 the events
};

// One computation: the piece of one body and the records of the day in hand.
class RiseSetComputation {
public:
    // Fits the piece of `body` over [first - 0.15, last + 0.15] (TT JDs),
    // the margins cut at the ends of a JPL file in use that holds
    // [first, last]. True when the position engine has no place for it
    // there.
    [[nodiscard]] bool FitPiece(BodyId body, double firstJd, double lastJd);

    // The topocentric state at a TT JD; true (v untouched) outside the piece.
    [[nodiscard]] bool TopocentricStateAt(double jd, double v[TopocentricValueCount]);

    // The samples and the four events of the day [dayStart, dayEnd] (TT JDs
    // of two zone midnights), the records sorted by JD (an event's record
    // holds its first instant). out gets the transits and crossings, each
    // second instant after the first (the rest NoEvent).
    void DayEvents(double out[DayResultCount], double dayStart, double dayEnd);

    // The risings and settings of the day DayEvents prepared, into out[0..7];
    // the result's bits say when there were two.
    int RisingSetting(double out[DayResultCount]);

    // The dawns and dusks of the day DayEvents prepared.
    void TwilightTimes(double out[TwilightResultCount]);

    const std::array<DayRecord, 9>& Records() const { return records_; }

private:
    // The event e (0 lower transit, 1 east crossing, 2 upper transit, 3 west
    // crossing) refined from an estimate, with the state there in v;
    // NoEvent when it cannot be.
    double RefinedEvent(int e, double estimate, double cotPhi, double v[TopocentricValueCount]);
    // Altitude of the upper limb with 34' of horizon refraction (radians).
    double HorizonAltitude(const double state[TopocentricValueCount]) const;
    // Each crossing of zero by g (of a state) within the day, between the
    // sorted records, with the state there and whether g rises through it.
    void ForEachCrossing(const std::function<double(const double*)>& g,
                         const std::function<void(double, const double*, bool)>& found);

    ChebyshevPiece piece_;
    // The equation of the equinoxes (hours) over the piece's interval: the
    // nutation is smooth over a block, and far the dearest part of an
    // evaluation.
    ChebyshevSeries equinoxEquation_;
    BodyId body_ = SunId;
    std::array<DayRecord, 9> records_;
};
