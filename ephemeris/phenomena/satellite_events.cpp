/*
 * Finds the events of one satellite window by window and stores them, sorted by date, in
 * SatelliteEventList. The two shorter overloads pass an empty model, then an empty progress
 * callback, to the full one. Each pass builds the geometry for the window, runs both searches
 * together, drops what is seen after the window's end and merges the rest. An empty window asks
 * once whether to go on, then moves on by its own length until events turn up, the user stops, the
 * limit is passed or the theory span refuses the next window.
 */
#include "ephemeris/phenomena/satellite_events.h"

#include "core/engine/notify.h"
#include "ephemeris/phenomena/satellite_event_geometry.h"
#include "ephemeris/phenomena/satellite_event_search.h"
#include "ephemeris/positions/theory_coverage.h"

#include <algorithm>
#include <iterator>

std::vector<SatelliteEvent> SatelliteEventList;

bool FindSatelliteEvents(double JD0, double JD1, int s, const std::function<bool()>& askContinue)
{
    return FindSatelliteEvents(JD0, JD1, s, askContinue, SatelliteEventModel{});
}

bool FindSatelliteEvents(double JD0, double JD1, int s, const std::function<bool()>& askContinue,
                         const SatelliteEventModel& model)
{
    return FindSatelliteEvents(JD0, JD1, s, askContinue, {}, model);
}

bool FindSatelliteEvents(double JD0, double JD1, int s, const std::function<bool()>& askContinue,
                         const SatelliteEventSearchGoesOn& goesOn, const SatelliteEventModel& model)
{
    // A NaN bound is also rejected, since the comparison is negated.
    if (s < 0 || s >= SatelliteEventSatelliteCount || !(JD1 > JD0))
        return false;
    SatellitePlanetFigure = s < 4 ? JupiterFigure : SaturnFigure;
    const double first = JD0;
    const double length = JD1 - JD0;
    // For a 10-day window ending at JD 2460010, the windows may go on until JD1 reaches 2470967.5.
    const double limit = JD1 + SatelliteEventSearchLimitDays;
    bool asked = false;
    while (true) {
        SatelliteEventGeometry geometry;
        BuildSatelliteEventGeometry(geometry, s, JD0, JD1, model);
        // The progress runs over the first window, and after a Yes over
        // the windows up to the limit.
        const double total = (asked ? limit : JD1) - first;
        WindowEvents found = FindWindowEvents(
            geometry, s, JD0, JD1, [&](double reached) { return !goesOn || goesOn(reached - first, total); });
        // The searches reach a little past the window; what is seen after
        // it belongs to the next one.
        const double end = found.end;
        // An event exactly at the end is kept.
        const auto seenAfter = [end](const SatelliteEvent& e) { return e.JD > end; };
        std::erase_if(found.sight, seenAfter);
        std::erase_if(found.shadow, seenAfter);
        // SatelliteEventList is replaced only here; each path that returns false leaves it as it
        // was.
        if (!found.sight.empty() || !found.shadow.empty()) {
            SatelliteEventList.clear();
            // FindWindowEvents sorts both lists, as the merge requires; on equal dates the sight
            // event comes first.
            std::merge(found.sight.begin(), found.sight.end(), found.shadow.begin(), found.shadow.end(),
                       std::back_inserter(SatelliteEventList),
                       [](const SatelliteEvent& a, const SatelliteEvent& b) { return a.JD < b.JD; });
            return true;
        }
        if (found.stopped)
            return false;
        if (!asked) {
            asked = true;
            if (!askContinue || !askContinue())
                return false;
        }
        if (JD1 >= limit) {
            Notify(NoSatelliteEventInLimitMessage);
            return false;
        }
        JD0 = JD1;
        JD1 += length;
        // The next window is computed only where the theory in use serves it.
        if (RefuseOutsideTheorySpan(JdSpan {JD0, JD1}))
            return false;
    }
}
