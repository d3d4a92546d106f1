#include "ephemeris/phenomena/satellite_event_search.h"

#include "core/math/golden_section.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <iterator>
#include <optional>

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

// The largest value of the coarse test between two dates about a local
// maximum of its samples, by golden section to a tenth of a second.
struct Peak {
    double t = 0.0;
    double value = 0.0;
};
std::optional<Peak> CoarsePeak(const SatelliteEventGeometry& geometry, Test test, double a, double b)
{
    constexpr double Tolerance = 1e-6; // day
    const auto negated = [&](double t) -> std::optional<double> {
        bool flag = false;
        double v = 0.0;
        if (test(geometry, CoarseMode, flag, v, t) != 0)
            return std::nullopt;
        return -v;
    };
    const std::optional<GoldenSectionSample> least = GoldenSectionMinimum(negated, a, b, Tolerance);
    if (!least)
        return std::nullopt;
    return Peak {least->at, -least->value};
}

// How a pair whose last contact lies past the end of its walks is taken:
// its first contact alone (the main search: it was seen in the window), or
// not at all (the lead-in before the window, whose pairs reaching into it
// the main search finds).
enum class PastTheEnd {
    FirstContactOnly,
    Dropped
};

// One search: coarse steps until the test is positive, then the walks back
// and forwards to the two contacts. Between samples that stay negative, a
// local maximum of the samples is searched for a positive peak, so that a
// passage shorter than the coarse step is not stepped over. The coarse
// steps go on two steps past t1, so that a contact seen up to t1 is reached;
// the walk forwards stops at t1. Contacts seen after t1 are for the caller
// to drop.
std::vector<SatelliteEvent> Search(const SatelliteEventGeometry& geometry, int s, double t, double t1,
                                   Test test, double coarseStep, bool lightTime, const int kindsSet[2],
                                   const int kindsClear[2], PastTheEnd pastTheEnd)
{
    std::vector<SatelliteEvent> events;
    const double period = SatellitePeriods[static_cast<std::size_t>(s)];
    const double scanEnd = t1 + 2.0 * coarseStep;
    // The last two samples that were not positive, for the local maxima.
    std::optional<Peak> older;
    std::optional<Peak> last;
    while (t < scanEnd) {
        bool flag = false;
        double value = 0.0;
        if (test(geometry, CoarseMode, flag, value, t) != 0)
            break;
        if (value <= 0.0) {
            std::optional<Peak> peak;
            if (older && last && last->value > older->value && last->value >= value)
                peak = CoarsePeak(geometry, test, older->t, t);
            if (!peak || peak->value <= 0.0) {
                older = last;
                last = Peak {t, value};
                t += coarseStep;
                continue;
            }
            t = peak->t;
            value = peak->value;
        }
        older.reset();
        last.reset();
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
        const bool startFlag = flag;
        // Forwards to the last contact.
        double end = t;
        bool ended = false;
        {
            double earlier = t;
            double earlierValue = value;
            while (true) {
                const double later = earlier + ContactWalkStep;
                if (later > t1)
                    break;
                double v = 0.0;
                if (test(geometry, ForwardMode, flag, v, later) != 0)
                    break;
                if (v < 0.0 && later > start) {
                    end = Interpolated(earlier, earlierValue, later, v);
                    ended = true;
                    break;
                }
                earlier = later;
                earlierValue = v;
            }
        }
        if (!ended) {
            // The last contact is past the walks' end: the first alone
            // was seen, and the search ends.
            if (pastTheEnd == PastTheEnd::FirstContactOnly)
                events.push_back({start, (startFlag ? kindsSet : kindsClear)[0]});
            return events;
        }
        if (!AddLightTime(geometry, lightTime, flag, end))
            return events;
        const int* kinds = flag ? kindsSet : kindsClear;
        events.push_back({start, kinds[0]});
        events.push_back({end, kinds[1]});
        t = start + ResumeFraction * period;
        // The sample before the resumed search, for a peak just after it.
        double v = 0.0;
        bool f = false;
        if (test(geometry, CoarseMode, f, v, t - coarseStep) == 0 && v <= 0.0)
            last = Peak {t - coarseStep, v};
    }
    return events;
}

} // namespace

std::vector<SatelliteEvent> FindShadowEvents(const SatelliteEventGeometry& geometry, int s, double t, double t1)
{
    const int eclipse[2] = {EclipseDisappear, EclipseReappear};
    const int shadow[2] = {ShadowIngress, ShadowEgress};
    // The shadow search runs on physical dates, which the light time to the
    // Earth puts before the dates they are seen at: a pair that is over at
    // t but whose end is seen after it lies within a light time before t.
    // A lead-in over that time finds it; the pair going on at t (by the
    // coarse test, as the main search sees it) is the main search's.
    std::vector<SatelliteEvent> events;
    const double lightTime = ShadowLightTime(geometry, false, t);
    if (lightTime > 0.0) {
        std::vector<SatelliteEvent> lead =
            Search(geometry, s, t - lightTime - 2.0 * ShadowSearchStep, t, &ShadowTest, ShadowSearchStep,
                   true, eclipse, shadow, PastTheEnd::Dropped);
        bool flag = false;
        double value = 0.0;
        if (lead.size() >= 2 && ShadowTest(geometry, CoarseMode, flag, value, t) == 0 && value > 0.0)
            lead.resize(lead.size() - 2);
        for (std::size_t i = 0; i + 1 < lead.size(); i += 2)
            if (lead[i + 1].JD >= t)
                events.insert(events.end(), {lead[i], lead[i + 1]});
    }
    const std::vector<SatelliteEvent> main = Search(geometry, s, t, t1, &ShadowTest, ShadowSearchStep, true,
                                                    eclipse, shadow, PastTheEnd::FirstContactOnly);
    events.insert(events.end(), main.begin(), main.end());
    std::stable_sort(events.begin(), events.end(),
                     [](const SatelliteEvent& a, const SatelliteEvent& b) { return a.JD < b.JD; });
    return events;
}

std::vector<SatelliteEvent> FindOccultationEvents(const SatelliteEventGeometry& geometry, int s, double t,
                                                  double t1)
{
    const int transit[2] = {TransitIngress, TransitEgress};
    const int occultation[2] = {OccultationDisappear, OccultationReappear};
    std::vector<SatelliteEvent> events =
        Search(geometry, s, t, t1, &LineOfSightTest, LineOfSightSearchStep(s), false, transit, occultation,
               PastTheEnd::FirstContactOnly);
    std::stable_sort(events.begin(), events.end(),
                     [](const SatelliteEvent& a, const SatelliteEvent& b) { return a.JD < b.JD; });
    return events;
}
