/*
 * Turns SatelliteEventList into a text worksheet. ListedSatelliteEvents leaves out the events that
 * stay hidden by the other phenomenon, and each remaining row gets the date, the kind's name and
 * the satellite's offset from the planet. The offset comes from both bodies' apparent directions
 * at the event's date, projected by StandardCoordinates onto the plane tangent at the planet; when
 * either direction fails, the two cells are left blank.
 */
#include "ephemeris/phenomena/satellite_events_sheet.h"

#include "core/engine/position_engine.h"
#include "core/math/angle.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/text/angle_text.h"
#include "core/text/date_format.h"
#include "core/time/julian_day.h"
#include "shell/worksheet/worksheet_writer.h"

#include <cmath>
#include <cstdio>

namespace {

// Right ascension and declination (radians) of a body seen from the Earth,
// true equator of date, with light time; false when the engine cannot.
bool ApparentDirection(double jd, BodyId body, double& alpha, double& delta)
{
    double state[8];
    // A nonzero result from the engine is taken as failure.
    if (ComputeBodyState(InstantFromJD(TimeScaleTT, jd), body, EarthId, "00NL", state))
        return false;
    double spherical[3];
    CartesianToSpherical(state, spherical, SphericalRadians);
    alpha = spherical[0];
    delta = spherical[1];
    return true;
}

std::string ArcsecondsText(double arcseconds)
{
    // The value is divided by 3600 because the angle is built from decimal degrees.
    return FormatAngle("s.3", AngleFromDecimal(arcseconds / 3600.0));
}

} // namespace

std::vector<SatelliteEvent> ListedSatelliteEvents(const std::vector<SatelliteEvent>& events, double JD0)
{
    std::vector<SatelliteEvent> listed;
    // hidden counts the phenomena, eclipse and occultation, that hide the satellite at the same
    // time; events before JD0 only update it. A disappearance is listed only when the count goes
    // from 0 to 1, and a reappearance only when it returns to 0: eclipse disappear (1, listed),
    // occultation disappear (2, left out), eclipse reappear (1, left out), occultation reappear
    // (0, listed). Transits and shadow transits are always listed.
    int hidden = 0;
    for (const SatelliteEvent& event : events) {
        const bool disappears = event.kind == EclipseDisappear || event.kind == OccultationDisappear;
        const bool reappears = event.kind == OccultationReappear || event.kind == EclipseReappear;
        if (event.JD < JD0) {
            hidden += disappears ? 1 : reappears ? -1 : 0;
            continue;
        }
        if (disappears && ++hidden > 1)
            continue;
        if (reappears && --hidden > 0)
            continue;
        listed.push_back(event);
    }
    return listed;
}

void StandardCoordinates(double alphaS, double deltaS, double alphaP, double deltaP, double& x, double& y)
{
    // cosC is the cosine of the separation between the two directions, and dividing by it gives
    // the gnomonic projection. x grows with right ascension and y with declination: for a
    // satellite on the equator 10" east of the planet, x is about 10 and y is 0.
    const double cosC = std::sin(deltaP) * std::sin(deltaS) + std::cos(deltaP) * std::cos(deltaS) * std::cos(alphaS - alphaP);
    x = std::cos(deltaS) * std::sin(alphaS - alphaP) / cosC * ArcsecondsPerRadian;
    y = (std::cos(deltaP) * std::sin(deltaS) - std::sin(deltaP) * std::cos(deltaS) * std::cos(alphaS - alphaP)) / cosC
        * ArcsecondsPerRadian;
}

void WriteSatelliteEventsSheet(std::string& title, WorksheetWriter& writer, int s, double JD0)
{
    const std::vector<SatelliteEvent> listed = ListedSatelliteEvents(SatelliteEventList, JD0);
    const BodyId satellite = SatelliteEventBody(s);
    const BodyId planet = SatelliteEventPlanet(s);
    writer.kind = KindTextReport;
    writer.headingRowCount = 1;
    // The sheet is sized for the whole list plus the title and heading rows; SetRowCount later
    // trims it to the rows written.
    StartSheet(writer, 4, static_cast<int>(SatelliteEventList.size()) + 2);
    writer.WriteStyledCell(0, 1, PresetStyle::Label, "    ");
    writer.WriteStyledCell(1, 1, PresetStyle::Label, "Event");
    writer.WriteStyledCell(2, 1, PresetStyle::Label, "X(\")");
    writer.WriteStyledCell(3, 1, PresetStyle::Label, "Y(\")");
    int row = 2;
    for (const SatelliteEvent& event : listed) {
        char jdText[32];
        std::snprintf(jdText, sizeof jdText, "%.5f", event.JD);
        writer.WriteStyledCell(0, row, PresetStyle::Plain,
                               FormatDate("%Y/%M/%D %hm.1", InstantFromJD(TimeScaleTT, event.JD)), jdText);
        writer.WriteStyledCell(1, row, PresetStyle::Plain, SatelliteEventNames[static_cast<std::size_t>(event.kind)]);
        double alphaS = 0.0, deltaS = 0.0, alphaP = 0.0, deltaP = 0.0;
        if (ApparentDirection(event.JD, satellite, alphaS, deltaS) && ApparentDirection(event.JD, planet, alphaP, deltaP)) {
            double x = 0.0, y = 0.0;
            StandardCoordinates(alphaS, deltaS, alphaP, deltaP, x, y);
            writer.WriteStyledCell(2, row, PresetStyle::Number, ArcsecondsText(x));
            writer.WriteStyledCell(3, row, PresetStyle::Number, ArcsecondsText(y));
        } else {
            writer.WriteStyledCell(2, row, PresetStyle::Number, " ");
            writer.WriteStyledCell(3, row, PresetStyle::Number, " ");
        }
        ++row;
    }
    writer.SetRowCount(row);
    title = std::string("<<>> Phenomena of ") + SatelliteNames[static_cast<std::size_t>(s)];
    SetTitleLine(writer, title, 0);
}
