// Eclipses, occultations, transits and shadow transits of a satellite of
// Jupiter (Io .. Callisto) or Saturn (Mimas .. Iapetus) with its planet.
// Satellites are named by their index s in the events combo: 0..3 Jupiter
// (ids 501 + s), 4..11 Saturn (ids 597 + s).
#pragma once

#include "core/bodies/body_id.h"

#include <array>
#include <functional>
#include <vector>

// The kinds of event, in the order of one revolution's texts.
enum SatelliteEventKind : int {
    EclipseDisappear = 0,
    OccultationDisappear = 1,
    TransitIngress = 2,
    ShadowIngress = 3,
    ShadowEgress = 4,
    TransitEgress = 5,
    OccultationReappear = 6,
    EclipseReappear = 7,
};

struct SatelliteEvent {
    double JD = 0.0;  // TT, the date at which the event is seen from the Earth
    int kind = EclipseDisappear;
    bool operator==(const SatelliteEvent&) const = default;
};

inline constexpr int SatelliteEventSatelliteCount = 12;

extern const std::array<const char*, 8> SatelliteEventNames;
extern const std::array<const char*, SatelliteEventSatelliteCount> SatelliteNames;
// Periods of revolution in days.
extern const std::array<double, SatelliteEventSatelliteCount> SatellitePeriods;

BodyId SatelliteEventBody(int s);
BodyId SatelliteEventPlanet(int s);

// The events of the last search, in order of date.
extern std::vector<SatelliteEvent> SatelliteEventList;

// The question asked, once, when a window has no event; Yes goes on with
// the next windows.
inline constexpr const char* NoSatelliteEventQuestion =
    "No event found on this period!\nContinue to next event ?\n(may take a few minutes)";
// The windows after a Yes go on for at most this many days past the first
// window; then the user is told and the search gives up.
inline constexpr double SatelliteEventSearchLimitDays = 30.0 * 365.25;
inline constexpr const char* NoSatelliteEventInLimitMessage =
    "No event found within 30 years of the first date.";

struct SatelliteEventModel;

// Fills SatelliteEventList with the events of satellite s seen over
// [JD0, JD1] (TT). When the window has none, `askContinue` is called once;
// on Yes the window moves on by its own length until events are found, or
// the search limit is passed (the user is told). False when nothing was
// found: the user declined, or the limit was reached.
[[nodiscard]] bool FindSatelliteEvents(double JD0, double JD1, int s, const std::function<bool()>& askContinue);
[[nodiscard]] bool FindSatelliteEvents(double JD0, double JD1, int s, const std::function<bool()>& askContinue,
                                       const SatelliteEventModel& model);
// `goesOn`, when given, is asked as the search goes with the days searched
// from JD0 and the days to search (the first window's, and after a Yes the
// days up to the limit); when it answers false the search stops there and
// SatelliteEventList holds the events seen so far, as a search over a
// window that ends where it stopped finds them (none: false).
using SatelliteEventSearchGoesOn = std::function<bool(double done, double days)>;
[[nodiscard]] bool FindSatelliteEvents(double JD0, double JD1, int s,
                                       const std::function<bool()>& askContinue,
                                       const SatelliteEventSearchGoesOn& goesOn,
                                       const SatelliteEventModel& model);
