/*
 * Projects a solar eclipse's world map into map units in one pass. BuildEclipseMapPicture first
 * sets the map centre and builds the map curves on the eclipse, because every projection after
 * that reads the centre. It then projects curves 1 to 6 from their latitude and longitude arrays,
 * curves 7 and 8 from the two horizon outline queues, the coastline rings and a graticule at
 * 10-degree spacing. It also copies the hourly outlines and labels. SplitAtMapEdge is separate: it
 * breaks a projected line where it wraps across the map's edge.
 */
#include "ephemeris/eclipses/eclipse_map_picture.h"

#include "ephemeris/eclipses/coastline_data.h"
#include "ephemeris/eclipses/eclipse_map_curves.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"

#include "core/math/units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

MapPolyline ProjectCurve(const std::vector<double>& latitudes, const std::vector<double>& longitudes)
{
    MapPolyline line;
    // Pairs entries only up to the shorter array, so any extra entries at the end of the longer
    // one are dropped.
    const std::size_t n = std::min(latitudes.size(), longitudes.size());
    line.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        line.push_back(MollweideProject(latitudes[i], longitudes[i]));
    return line;
}

MapPolyline ProjectQueue(const std::deque<EclipseGeoPoint>& queue)
{
    MapPolyline line;
    line.reserve(queue.size());
    for (const EclipseGeoPoint& p : queue)
        line.push_back(MollweideProject(p.latitude, p.longitude));
    return line;
}

} // namespace

std::vector<MapPolyline> SplitAtMapEdge(const MapPolyline& line)
{
    constexpr int EdgeJump = 400;  // a step along any line of the map is far shorter
    std::vector<MapPolyline> pieces;
    MapPolyline piece;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A jump in x of more than 400 between neighbours means the line crossed the edge; for
        // example, x going from 1100 to -1090 starts a new piece.
        if (i > 0 && std::abs(line[i].x - line[i - 1].x) > EdgeJump) {
            // A one-point piece would draw nothing, so it is dropped; the current point then opens
            // the next piece.
            if (piece.size() > 1)
                pieces.push_back(std::move(piece));
            piece.clear();
        }
        piece.push_back(line[i]);
    }
    if (piece.size() > 1)
        pieces.push_back(std::move(piece));
    return pieces;
}

EclipseMapPicture BuildEclipseMapPicture(SolarEclipse& e)
{
    // The centre must be set before BuildMapCurves and before any MollweideProject call below,
    // since all of them read it.
    SetMapCentre(e);
    BuildMapCurves(e);
    EclipseMapPicture map;
    map.title = e.title;
    for (int curve = 1; curve <= 6; ++curve)
        map.curves[static_cast<std::size_t>(curve - 1)] =
            ProjectCurve(MapCurveLatitudes(e, curve), MapCurveLongitudes(e, curve));
    map.curves[6] = ProjectQueue(e.horizonOutlines[0]);
    map.curves[7] = ProjectQueue(e.horizonOutlines[1]);

    map.coastline.reserve(static_cast<std::size_t>(CoastlinePolygonCount));
    int first = 0;
    // CoastlineData is one flat vertex array, and `first` moves on by each ring's count. One ring
    // cut at the map edge may add several polygons.
    for (int i = 0; i < CoastlinePolygonCount; ++i) {
        for (MapPolyline& polygon : ProjectCoastlineRing(CoastlineData + first, CoastlinePolygonCounts[i]))
            map.coastline.push_back(std::move(polygon));
        first += CoastlinePolygonCounts[i];
    }

    for (int row = 0; row < GraticuleParallelCount; ++row) {
        // Rows 0 to 16 give parallels at -80, -70, ..., 80 degrees. Each parallel has 92 points in
        // 4-degree steps from -180, so k = 91 reaches 184 degrees.
        const double latitude = (-80.0 + 10.0 * row) * RadiansPerDegree;
        MapPolyline& line = map.parallels[static_cast<std::size_t>(row)];
        for (int k = 0; k < GraticuleParallelPoints; ++k)
            line.push_back(MollweideProject(latitude, (-180.0 + 4.0 * k) * RadiansPerDegree));
    }
    for (int row = 0; row < GraticuleMeridianCount; ++row) {
        const double longitude = 10.0 * row * RadiansPerDegree;
        MapPolyline& line = map.meridians[static_cast<std::size_t>(row)];
        // Beyond 90 degrees the circle goes on over the pole on the
        // opposite meridian: each row is a whole great circle.
        for (int k = 0; k < GraticuleMeridianPoints; ++k)
            line.push_back(MollweideProject(4.0 * k * RadiansPerDegree, longitude));
    }
    // Copied as the eclipse holds them, with no projection done here.
    map.hourOutlines = e.hourOutlines;
    map.hourLabels = e.hourLabels;
    return map;
}
