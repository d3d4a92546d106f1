// The eclipse world map projected once into map units (Mollweide, sphere
// radius 400, y upwards), ready to be painted as it stands: the eight
// curves, the coastline polygons, the graticule, the hourly outlines and
// their labels, the title.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

#include <array>
#include <string>
#include <vector>

using MapPolyline = std::vector<EclipseMapPoint>;

inline constexpr int GraticuleParallelCount = 17;  // -80 .. 80 degrees
inline constexpr int GraticuleMeridianCount = 18;  // 0 .. 170 degrees
inline constexpr int GraticuleParallelPoints = 92;
inline constexpr int GraticuleMeridianPoints = 91;

struct EclipseMapPicture {
    std::string title;
    // Curves 1..8 at index 0..7.
    std::array<MapPolyline, 8> curves;
    // The land's polygons, to be filled inside the map's ellipse only.
    std::vector<MapPolyline> coastline;
    std::array<MapPolyline, GraticuleParallelCount> parallels;
    std::array<MapPolyline, GraticuleMeridianCount> meridians;
    std::array<std::vector<MapPolyline>, 2> hourOutlines;
    std::vector<EclipseHourLabel> hourLabels;
};

// One coastline ring of (latitude, longitude) arc-minute vertices as the
// polygons that fill it on the map once clipped to the map's ellipse. A
// ring that the map's edge (the centre's antimeridian) cuts is drawn
// unbroken beyond the edge, with copies a turn to either side, so that no
// edge is drawn across the map and no land is lost; a ring around a pole
// of the map's frame is closed outside the map around that pole.
std::vector<MapPolyline> ProjectCoastlineRing(const std::int16_t (*vertices)[2], int count);

// A line of the map broken where it leaves the map at one side of its
// edge and comes back at the other (a step of more than 400 map units
// across), so that no stroke runs across the map; pieces of fewer than two
// points are left out.
std::vector<MapPolyline> SplitAtMapEdge(const MapPolyline& line);

// The map of the eclipse: the map centre set from circumstance row 4, the
// map curves built, and everything projected with that centre.
EclipseMapPicture BuildEclipseMapPicture(SolarEclipse& eclipse);
