#include "ephemeris/eclipses/eclipse_map_picture.h"

#include "ephemeris/eclipses/coastline_data.h"
#include "ephemeris/eclipses/eclipse_map_curves.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"

#include "core/math/units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double RadiansPerArcMinute = 0.0002908882086657216;

MapPolyline ProjectCurve(const std::vector<double>& latitudes, const std::vector<double>& longitudes)
{
    MapPolyline line;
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

std::vector<MapPolyline> ProjectCoastlineRing(const std::int16_t (*vertices)[2], int count)
{
    struct FramePoint {
        double lambda;
        double phi;
    };
    std::vector<MapPolyline> out;
    if (count < 2)
        return out;
    const std::size_t n = static_cast<std::size_t>(count);
    std::vector<FramePoint> f(n);
    for (std::size_t i = 0; i < n; ++i)
        RotateIntoMapFrame(vertices[i][0] * RadiansPerArcMinute, vertices[i][1] * RadiansPerArcMinute, f[i].lambda,
                           f[i].phi);
    std::vector<std::size_t> crossings;  // the edge from i to i + 1 crosses the map's edge
    double meanPhi = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(f[(i + 1) % n].lambda - f[i].lambda) > Pi)
            crossings.push_back(i);
        meanPhi += f[i].phi;
    }
    if (crossings.empty()) {
        MapPolyline polygon;
        polygon.reserve(n);
        for (const FramePoint& p : f)
            polygon.push_back(MollweidePoint(p.lambda, p.phi));
        out.push_back(std::move(polygon));
        return out;
    }

    // The ring unbroken: each lambda within half a turn of the one before,
    // from the vertex after the first crossing.
    const std::size_t start = (crossings.front() + 1) % n;
    std::vector<FramePoint> ring;
    ring.reserve(n + 2);
    for (std::size_t k = 0; k < n; ++k) {
        FramePoint p = f[(start + k) % n];
        if (!ring.empty()) {
            while (p.lambda - ring.back().lambda > Pi)
                p.lambda -= TwoPi;
            while (p.lambda - ring.back().lambda < -Pi)
                p.lambda += TwoPi;
        }
        ring.push_back(p);
    }
    std::vector<MapPolyline> copies;
    if (crossings.size() % 2 == 1) {
        // Around a pole of the map's frame: from the edge where the ring
        // comes in to the edge where it leaves, a turn further, then back
        // around that pole outside the map.
        const FramePoint& first = ring.front();
        const FramePoint& last = ring.back();
        const double turns = std::round((last.lambda - first.lambda) / TwoPi);
        const double entry = first.lambda < 0.0 ? -Pi : Pi;
        const double exit = entry + turns * TwoPi;
        const double next = first.lambda + turns * TwoPi;
        const double t = next != last.lambda ? (exit - last.lambda) / (next - last.lambda) : 0.0;
        const double crossingPhi = last.phi + std::clamp(t, 0.0, 1.0) * (first.phi - last.phi);
        MapPolyline polygon;
        polygon.reserve(ring.size() + 4);
        polygon.push_back(MollweidePoint(entry, crossingPhi));
        for (const FramePoint& p : ring)
            polygon.push_back(MollweidePoint(p.lambda, p.phi));
        const EclipseMapPoint leaving = MollweidePoint(exit, crossingPhi);
        polygon.push_back(leaving);
        const int beyond = meanPhi >= 0.0 ? 700 : -700;
        polygon.push_back({leaving.x, beyond});
        polygon.push_back({polygon.front().x, beyond});
        copies.push_back(std::move(polygon));
    } else {
        // Cut twice or more: the ring as it goes on beyond the edge, and its
        // copies a turn to either side for the parts beyond it.
        for (const double shift : {0.0, -TwoPi, TwoPi}) {
            MapPolyline polygon;
            polygon.reserve(ring.size());
            for (const FramePoint& p : ring)
                polygon.push_back(MollweidePoint(p.lambda + shift, p.phi));
            copies.push_back(std::move(polygon));
        }
    }
    for (MapPolyline& polygon : copies)
        out.push_back(std::move(polygon));
    return out;
}

std::vector<MapPolyline> SplitAtMapEdge(const MapPolyline& line)
{
    constexpr int EdgeJump = 400;  // a step along any line of the map is far shorter
    std::vector<MapPolyline> pieces;
    MapPolyline piece;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && std::abs(line[i].x - line[i - 1].x) > EdgeJump) {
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
    for (int i = 0; i < CoastlinePolygonCount; ++i) {
        for (MapPolyline& polygon : ProjectCoastlineRing(CoastlineData + first, CoastlinePolygonCounts[i]))
            map.coastline.push_back(std::move(polygon));
        first += CoastlinePolygonCounts[i];
    }

    for (int row = 0; row < GraticuleParallelCount; ++row) {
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
    map.hourOutlines = e.hourOutlines;
    map.hourLabels = e.hourLabels;
    return map;
}
