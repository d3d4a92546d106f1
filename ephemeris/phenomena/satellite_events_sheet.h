// The worksheet of the satellite events: one row per event seen, with the
// satellite's standard coordinates about its planet.
#pragma once

#include "ephemeris/phenomena/satellite_events.h"

#include <string>
#include <vector>

class WorksheetWriter;

// The events of the list that are listed from JD0 on: a disappearance or
// reappearance of a satellite that stays hidden by the other phenomenon
// (eclipse or occultation) is left out, counting the events before JD0.
std::vector<SatelliteEvent> ListedSatelliteEvents(const std::vector<SatelliteEvent>& events, double JD0);

// The standard coordinates X, Y (seconds of arc) of a satellite about its
// planet from their right ascensions and declinations (radians).
void StandardCoordinates(double alphaSatellite, double deltaSatellite, double alphaPlanet, double deltaPlanet,
                         double& x, double& y);

// Writes SatelliteEventList for satellite s from JD0 on and returns the
// title ("<<>> Phenomena of " and the satellite's name).
void WriteSatelliteEventsSheet(std::string& title, WorksheetWriter& writer, int s, double JD0);
