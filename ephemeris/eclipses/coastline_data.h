// The coastline of the eclipse world map: Natural Earth's 1:110m land,
// converted at build time. Polygon after polygon, each vertex a pair
// (latitude, longitude) in arc-minutes, east and north positive.
#pragma once

#include <cstdint>

extern const int CoastlineVertexCount;
extern const int CoastlinePolygonCount;
extern const std::int16_t CoastlineData[][2];
// The number of vertices of each polygon (2 or more; they sum to
// CoastlineVertexCount).
extern const int CoastlinePolygonCounts[];
