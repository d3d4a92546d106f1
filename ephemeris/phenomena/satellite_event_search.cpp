#include "ephemeris/phenomena/satellite_event_search.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

double LineOfSightSearchStep(int s) { return s == 4 ? 0.02 : 0.04; }

const std::array<const char*, 8> SatelliteEventNames = {
    "Eclipse disappear", "Occult. disappear", "Transit   ingress", "Shadow    ingress",
    "Shadow     egress", "Transit    egress", "Occult.  reappear", "Eclipse  reappear",
};

const std::array<const char*, SatelliteEventSatelliteCount> SatelliteNames = {
    "Io", "Europa", "Ganymede", "Callisto", "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion",
    "Iapetus",
};

const std::array<double, SatelliteEventSatelliteCount> SatellitePeriods = {
    1.76986048833, 3.5540941742, 7.1663872292, 16.7535523, 0.94242195, 1.370218081,
    1.887802524,   2.73691555,   4.51750266,   15.945446,  21.276673,  79.330954,
};

BodyId SatelliteEventBody(int s) { return s < 4 ? 501 + s : 597 + s; }
BodyId SatelliteEventPlanet(int s) { return s < 4 ? JupiterId : SaturnId; }

namespace {

using Test = int (*)(const SatelliteEventGeometry&, int, bool&, double&, double);

// The date where the value would be 0, between two samples of opposite sign.
double Interpolated(double ta, double va, double tb, double vb)
{
    return ta + (tb - ta) * va / (va - vb);
}

// Light time added to a contact of the shadow search; false to end the search.
bool AddLightTime(const SatelliteEventGeometry& geometry, bool lightTime, bool flag, double& date)
{
    if (!lightTime)
        return true;
    const double tau = ShadowLightTime(geometry, flag, date);
    if (tau < 0.0)
        return false;
    date += tau;
    return true;
}

// One search: coarse steps until the test is positive, then the walks back
// and forwards to the two contacts.
std::vector<SatelliteEvent> Search(const SatelliteEventGeometry& geometry, int s, double t, double t1, Test test,
                                   double coarseStep, bool lightTime, int kindsSet[2], int kindsClear[2])
{
    std::vector<SatelliteEvent> events;
    const double period = SatellitePeriods[static_cast<std::size_t>(s)];
    while (t < t1) {
        bool flag = false;
        double value = 0.0;
        if (test(geometry, CoarseMode, flag, value, t) != 0)
            break;
        if (value <= 0.0) {
            t += coarseStep;
            continue;
        }
        // Back to the first contact.
        double start = t;
        {
            double later = t;
            double laterValue = value;
            bool stopped = false;
            while (true) {
                const double earlier = later - ContactWalkStep;
                double v = 0.0;
                const int code = test(geometry, BackwardMode, flag, v, earlier);
                if (code < 0) {
                    start = later;  // the start of the runs: no light time
                    stopped = true;
                    break;
                }
                if (code > 0)
                    return events;
                if (v < 0.0) {
                    start = Interpolated(earlier, v, later, laterValue);
                    break;
                }
                later = earlier;
                laterValue = v;
            }
            if (!stopped && !AddLightTime(geometry, lightTime, flag, start))
                return events;
        }
        // Forwards to the last contact.
        double end = t;
        {
            double earlier = t;
            double earlierValue = value;
            while (true) {
                const double later = earlier + ContactWalkStep;
                if (later > t1)
                    return events;
                double v = 0.0;
                if (test(geometry, ForwardMode, flag, v, later) != 0)
                    return events;
                if (v < 0.0 && later > start) {
                    end = Interpolated(earlier, earlierValue, later, v);
                    break;
                }
                earlier = later;
                earlierValue = v;
            }
            if (!AddLightTime(geometry, lightTime, flag, end))
                return events;
        }
        const int* kinds = flag ? kindsSet : kindsClear;
        events.push_back({start, kinds[0]});
        events.push_back({end, kinds[1]});
        t = start + ResumeFraction * period;
    }
    return events;
}

} // namespace

std::vector<SatelliteEvent> FindShadowEvents(const SatelliteEventGeometry& geometry, int s, double t, double t1)
{
    int eclipse[2] = {EclipseDisappear, EclipseReappear};
    int shadow[2] = {ShadowIngress, ShadowEgress};
    return Search(geometry, s, t, t1, &ShadowTest, ShadowSearchStep, true, eclipse, shadow);
}

std::vector<SatelliteEvent> FindOccultationEvents(const SatelliteEventGeometry& geometry, int s, double t,
                                                  double t1)
{
    int transit[2] = {TransitIngress, TransitEgress};
    int occultation[2] = {OccultationDisappear, OccultationReappear};
    return Search(geometry, s, t, t1, &LineOfSightTest, LineOfSightSearchStep(s), false, transit, occultation);
}
