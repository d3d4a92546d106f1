// The two searches of the satellite events over one window: the line of
// sight (occultations and transits) and the shadow (eclipses and shadow
// transits).
#pragma once

#include "ephemeris/phenomena/satellite_event_geometry.h"
#include "ephemeris/phenomena/satellite_events.h"

#include <functional>
#include <vector>

// The coarse steps of the searches, in days, and the fine step of the walks
// to each contact.
inline constexpr double ShadowSearchStep = 0.02;
double LineOfSightSearchStep(int s);
inline constexpr double ContactWalkStep = 0.0005;

// After a pair of events the search resumes 5/11 of a revolution after the start.
inline constexpr double ResumeFraction = 0.45454545454545453;

// Eclipses (kinds 0 / 7) and shadow transits (3 / 4) over [t, t1], each
// date with the light time to the Earth added.
std::vector<SatelliteEvent> FindShadowEvents(const SatelliteEventGeometry& geometry, int s, double t, double t1);
// Occultations (1 / 6) and transits (2 / 5) over [t, t1].
std::vector<SatelliteEvent> FindOccultationEvents(const SatelliteEventGeometry& geometry, int s, double t,
                                                  double t1);

// Both searches over [t, t1] side by side, the lead-in of the shadow search
// first. `goesOn`, when given, is asked before each coarse step with the
// date both searches have reached; when it answers false, they end as
// searches over a window that ends at that date (`end`, `stopped`).
struct WindowEvents {
    std::vector<SatelliteEvent> sight;  // FindOccultationEvents'
    std::vector<SatelliteEvent> shadow; // FindShadowEvents'
    double end = 0.0;
    bool stopped = false;
};
WindowEvents FindWindowEvents(const SatelliteEventGeometry& geometry, int s, double t, double t1,
                              const std::function<bool(double reached)>& goesOn);
