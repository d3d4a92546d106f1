/*
 * Builds the texts of the local circumstances dialog for one place. The place is stored in the
 * eclipse as the observer, and LocalCircumstances fills the slots. Each event time present is
 * moved from TT to UT with one dT and formatted, along with the contact's pole and zenith angles.
 */
#include "ephemeris/eclipses/local_pop_texts.h"

#include "ephemeris/eclipses/eclipse_delta_t.h"
#include "ephemeris/moon/moon_report_text.h"
#include "ephemeris/eclipses/solar_eclipse_local.h"
#include "ephemeris/eclipses/solar_eclipse_reports.h"

#include "core/math/units.h"

namespace {

// Maps dialog order to time slots; each contact's angles sit at fixed offsets after its time slot.
constexpr int EventSlots[LocalPopEventCount] = {FirstContactSlot, SecondContactSlot, MaximumSlot, ThirdContactSlot,
                                                FourthContactSlot};

// An absent angle becomes empty text.
std::string AngleText(double degrees) { return IsPresent(degrees) ? PrintfText("%.1f", degrees) : std::string(); }

} // namespace

LocalPopTexts LocalPopAt(SolarEclipse& e, double longitude, double latitude)
{
    e.observerLongitude = longitude;
    e.observerLatitude = latitude;
    // Overwrites any altitude the observer had before.
    e.observerAltitude = 0.0;
    LocalEclipseCircumstances lc;
    int type = NoEclipse;
    LocalCircumstances(e, lc, type);
    // An out-of-range type would index past EclipseTypeNames, so it falls back to NoEclipse.
    if (type < 0 || type >= EclipseTypeCount)
        type = NoEclipse;

    LocalPopTexts texts;
    texts.longitude = PrintfText("%.1f", longitude * DegreesPerRadian);
    texts.latitude = PrintfText("%.1f", latitude * DegreesPerRadian);
    texts.eclipseType = EclipseTypeNames[type];
    if (type == NoEclipse)
        return texts;
    texts.magnitude = PrintfText("%.3f", lc[MagnitudeSlot]);
    if (type >= AnnularEclipse)
        texts.duration = MinutesSecondsText(lc[DurationSlot]);
    const double maximum = lc[MaximumSlot];
    // One dT serves all events. It is taken at the local maximum or, when that is absent, at
    // tGreatest, and divided by 86400 to give days.
    const double dT = EclipseDeltaTSeconds(IsPresent(maximum) ? maximum : e.tGreatest) / 86400.0;
    for (int i = 0; i < LocalPopEventCount; ++i) {
        const double tt = lc[static_cast<std::size_t>(EventSlots[i])];
        if (!IsPresent(tt))
            continue;
        texts.times[static_cast<std::size_t>(i)] = JdDateText(nullptr, tt - dT);
        // The maximum has no pole or zenith angle, so those texts stay empty.
        if (i == PopMaximum)
            continue;
        texts.poleAngles[static_cast<std::size_t>(i)] =
            AngleText(lc[static_cast<std::size_t>(EventSlots[i] + ContactPoleAngleOffset)]);
        texts.zenithAngles[static_cast<std::size_t>(i)] =
            AngleText(lc[static_cast<std::size_t>(EventSlots[i] + ContactZenithAngleOffset)]);
    }
    return texts;
}
