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
// polygons that fill, even-odd, the region it encloses on the map (the
// inside of the ring on the plane of longitude and latitude, longitudes
// carried on across 180 degrees; the cap of the nearer pole for a ring
// around a pole). Where the map's edge (the antimeridian of the map's
// centre) cuts the region, the ring is cut there and closed along the
// edge, so that no stroke runs across the map, the region stays whole
// round a pole of the map's frame, and no land is lost.
std::vector<MapPolyline> ProjectCoastlineRing(const std::int16_t (*vertices)[2], int count);

// A line of the map broken where it leaves the map at one side of its
// edge and comes back at the other (a step of more than 400 map units
// across), so that no stroke runs across the map; pieces of fewer than two
// points are left out.
std::vector<MapPolyline> SplitAtMapEdge(const MapPolyline& line);

// The map of the eclipse: the map centre set from circumstance row 4, the
// map curves built, and everything projected with that centre.
EclipseMapPicture BuildEclipseMapPicture(SolarEclipse& eclipse);
