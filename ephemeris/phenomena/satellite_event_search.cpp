#include "ephemeris/phenomena/satellite_event_search.h"

#include "core/math/golden_section.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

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
// to drop. The search goes a coarse step at a time, so that two searches
// can go side by side and be stopped part way.
class EventScan {
public:
    EventScan(const SatelliteEventGeometry& geometry, int s, double t, double t1, Test test,
              double coarseStep, bool lightTime, const int kindsSet[2], const int kindsClear[2],
              PastTheEnd pastTheEnd)
        : geometry_(geometry), period_(SatellitePeriods[static_cast<std::size_t>(s)]), t_(t), test_(test),
          coarseStep_(coarseStep), lightTime_(lightTime), kindsSet_(kindsSet), kindsClear_(kindsClear),
          pastTheEnd_(pastTheEnd)
    {
        EndAt(t1);
    }

    bool Done() const { return done_ || t_ >= scanEnd_; }
    // The date the coarse steps have reached.
    double At() const { return t_; }
    // The search ends as one over a window that ends at t1.
    void EndAt(double t1)
    {
        t1_ = t1;
        scanEnd_ = t1 + 2.0 * coarseStep_;
    }
    void Run()
    {
        while (!Done())
            Step();
    }
    std::vector<SatelliteEvent> events;

    // One coarse step, with the walks to the contacts of the passage it meets.
    void Step()
    {
        const SatelliteEventGeometry& geometry = geometry_;
        const Test test = test_;
        double t = t_;
        bool flag = false;
        double value = 0.0;
        if (test(geometry, CoarseMode, flag, value, t) != 0) {
            done_ = true;
            return;
        }
        if (value <= 0.0) {
            std::optional<Peak> peak;
            if (older_ && last_ && last_->value > older_->value && last_->value >= value)
                peak = CoarsePeak(geometry, test, older_->t, t);
            if (!peak || peak->value <= 0.0) {
                older_ = last_;
                last_ = Peak {t, value};
                t_ = t + coarseStep_;
                return;
            }
            t = peak->t;
            value = peak->value;
        }
        older_.reset();
        last_.reset();
        done_ = true; // until the passage is complete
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
                    return;
                if (v < 0.0) {
                    start = Interpolated(earlier, v, later, laterValue);
                    break;
                }
                later = earlier;
                laterValue = v;
            }
            if (!stopped && !AddLightTime(geometry, lightTime_, flag, start))
                return;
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
                if (later > t1_)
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
            if (pastTheEnd_ == PastTheEnd::FirstContactOnly)
                events.push_back({start, (startFlag ? kindsSet_ : kindsClear_)[0]});
            return;
        }
        if (!AddLightTime(geometry, lightTime_, flag, end))
            return;
        const int* kinds = flag ? kindsSet_ : kindsClear_;
        events.push_back({start, kinds[0]});
        events.push_back({end, kinds[1]});
        done_ = false;
        t_ = start + ResumeFraction * period_;
        // The sample before the resumed search, for a peak just after it.
        double v = 0.0;
        bool f = false;
        if (test(geometry, CoarseMode, f, v, t_ - coarseStep_) == 0 && v <= 0.0)
            last_ = Peak {t_ - coarseStep_, v};
    }

private:
    const SatelliteEventGeometry& geometry_;
    double period_ = 0.0;
    double t_ = 0.0;
    double t1_ = 0.0;
    double scanEnd_ = 0.0;
    Test test_ = nullptr;
    double coarseStep_ = 0.0;
    bool lightTime_ = false;
    const int* kindsSet_ = nullptr;
    const int* kindsClear_ = nullptr;
    PastTheEnd pastTheEnd_ = PastTheEnd::FirstContactOnly;
    bool done_ = false;
    // The last two samples that were not positive, for the local maxima.
    std::optional<Peak> older_;
    std::optional<Peak> last_;
};

std::vector<SatelliteEvent> Search(const SatelliteEventGeometry& geometry, int s, double t, double t1,
                                   Test test, double coarseStep, bool lightTime, const int kindsSet[2],
                                   const int kindsClear[2], PastTheEnd pastTheEnd)
{
    EventScan scan(geometry, s, t, t1, test, coarseStep, lightTime, kindsSet, kindsClear, pastTheEnd);
    scan.Run();
    return std::move(scan.events);
}

constexpr int EclipseKinds[2] = {EclipseDisappear, EclipseReappear};
constexpr int ShadowKinds[2] = {ShadowIngress, ShadowEgress};
constexpr int TransitKinds[2] = {TransitIngress, TransitEgress};
constexpr int OccultationKinds[2] = {OccultationDisappear, OccultationReappear};

// The shadow search runs on physical dates, which the light time to the
// Earth puts before the dates they are seen at: a pair that is over at t
// but whose end is seen after it lies within a light time before t. A
// lead-in over that time finds it; the pair going on at t (by the coarse
// test, as the main search sees it) is the main search's.
std::vector<SatelliteEvent> ShadowLeadIn(const SatelliteEventGeometry& geometry, int s, double t)
{
    std::vector<SatelliteEvent> events;
    const double lightTime = ShadowLightTime(geometry, false, t);
    if (lightTime > 0.0) {
        std::vector<SatelliteEvent> lead =
            Search(geometry, s, t - lightTime - 2.0 * ShadowSearchStep, t, &ShadowTest, ShadowSearchStep,
                   true, EclipseKinds, ShadowKinds, PastTheEnd::Dropped);
        bool flag = false;
        double value = 0.0;
        if (lead.size() >= 2 && ShadowTest(geometry, CoarseMode, flag, value, t) == 0 && value > 0.0)
            lead.resize(lead.size() - 2);
        for (std::size_t i = 0; i + 1 < lead.size(); i += 2)
            if (lead[i + 1].JD >= t)
                events.insert(events.end(), {lead[i], lead[i + 1]});
    }
    return events;
}

EventScan MainShadowScan(const SatelliteEventGeometry& geometry, int s, double t, double t1)
{
    return EventScan(geometry, s, t, t1, &ShadowTest, ShadowSearchStep, true, EclipseKinds, ShadowKinds,
                     PastTheEnd::FirstContactOnly);
}

EventScan OccultationScan(const SatelliteEventGeometry& geometry, int s, double t, double t1)
{
    return EventScan(geometry, s, t, t1, &LineOfSightTest, LineOfSightSearchStep(s), false, TransitKinds,
                     OccultationKinds, PastTheEnd::FirstContactOnly);
}

void SortByDate(std::vector<SatelliteEvent>& events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const SatelliteEvent& a, const SatelliteEvent& b) { return a.JD < b.JD; });
}

} // namespace

std::vector<SatelliteEvent> FindShadowEvents(const SatelliteEventGeometry& geometry, int s, double t,
                                             double t1)
{
    std::vector<SatelliteEvent> events = ShadowLeadIn(geometry, s, t);
    EventScan main = MainShadowScan(geometry, s, t, t1);
    main.Run();
    events.insert(events.end(), main.events.begin(), main.events.end());
    SortByDate(events);
    return events;
}

std::vector<SatelliteEvent> FindOccultationEvents(const SatelliteEventGeometry& geometry, int s, double t,
                                                  double t1)
{
    EventScan scan = OccultationScan(geometry, s, t, t1);
    scan.Run();
    SortByDate(scan.events);
    return std::move(scan.events);
}

WindowEvents FindWindowEvents(const SatelliteEventGeometry& geometry, int s, double t, double t1,
                              const std::function<bool(double reached)>& goesOn)
{
    WindowEvents found;
    found.end = t1;
    found.shadow = ShadowLeadIn(geometry, s, t);
    EventScan sight = OccultationScan(geometry, s, t, t1);
    EventScan shadow = MainShadowScan(geometry, s, t, t1);
    // The search that lags goes on, so that both have reached about the
    // same date when they are stopped.
    while (!sight.Done() || !shadow.Done()) {
        EventScan& behind = shadow.Done() || (!sight.Done() && sight.At() <= shadow.At()) ? sight : shadow;
        const double reached = std::min(sight.Done() ? t1 : sight.At(), shadow.Done() ? t1 : shadow.At());
        if (goesOn && !goesOn(reached)) {
            // Each search ends as it would over a window ending there.
            found.stopped = true;
            found.end = reached;
            sight.EndAt(reached);
            shadow.EndAt(reached);
            sight.Run();
            shadow.Run();
            break;
        }
        behind.Step();
    }
    found.sight = std::move(sight.events);
    found.shadow.insert(found.shadow.end(), shadow.events.begin(), shadow.events.end());
    SortByDate(found.sight);
    SortByDate(found.shadow);
    return found;
}
