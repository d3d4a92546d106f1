// The Mollweide projection of the eclipse world map (sphere radius 400 map
// units), centred on MapCentreLongitude and MapCentreLatitude.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

// A place (radians, east and north positive) in map units, truncated; y
// upwards. The map's ellipse spans x in [-1131, 1131], y in [-565, 565].
EclipseMapPoint MollweideProject(double latitude, double longitude);

// The place in the map's own frame, the centre at (0, 0): lambda in
// (-pi, pi], phi in [-pi/2, pi/2].
void RotateIntoMapFrame(double latitude, double longitude, double& lambda, double& phi);
// The map point of (lambda, phi) of the map's frame; lambda is taken as it
// stands, so values beyond +-pi fall outside the map's ellipse.
EclipseMapPoint MollweidePoint(double lambda, double phi);

// A point of the map (map units) as a place: longitude in (-180, 180] and
// latitude, degrees. Points off the ellipse are read as far as the
// formulas go (clamped to it).
void MollweideUnproject(double x, double y, double& longitude, double& latitude);

// Whether the point lies on the map's ellipse.
bool OnMollweideMap(double x, double y);

// The map centre of the eclipse: the place of circumstance row 4 (nothing
// changes when that row is absent).
void SetMapCentre(const SolarEclipse& eclipse);
