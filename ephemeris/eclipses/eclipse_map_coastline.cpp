// A coastline ring on the map: the region it encloses, cut along the map's
// edge (the antimeridian of the map's centre) and closed along that edge,
// so that whatever the centre, land stays land and no stroke runs across
// the map.
#include "ephemeris/eclipses/eclipse_map_picture.h"

#include "ephemeris/eclipses/eclipse_mollweide.h"

#include "core/math/units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double RadiansPerArcMinute = 0.0002908882086657216;
// The step of the points laid along the map's edge.
constexpr double EdgeStep = 2.0 * RadiansPerDegree;

struct Place {
    double latitude;
    double longitude;
};

// The ring's vertices in the order that has the region it encloses on the
// left: the inside of the ring drawn on the plane of longitude and
// latitude, longitudes carried on across 180 degrees (a ring cut by that
// meridian is whole); a ring around a pole encloses the cap of the pole
// nearer its vertices. (A lake's ring encloses the lake; the even-odd fill
// takes it out of the land around it.)
std::vector<Place> RingEnclosingOnTheLeft(const std::int16_t (*vertices)[2], int count)
{
    std::vector<Place> ring(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = {vertices[i][0] * RadiansPerArcMinute, vertices[i][1] * RadiansPerArcMinute};

    // The outline on the plane: longitudes unwrapped, closed by the step
    // back to the first vertex and, around a pole, along that pole.
    std::vector<Place> outline;
    outline.reserve(ring.size() + 3);
    double meanLatitude = 0.0;
    for (const Place& p : ring) {
        double longitude = p.longitude;
        if (!outline.empty())
            longitude =
                outline.back().longitude + std::remainder(longitude - outline.back().longitude, TwoPi);
        outline.push_back({p.latitude, longitude});
        meanLatitude += p.latitude;
    }
    const Place first = outline.front();
    const Place closing {first.latitude,
                         outline.back().longitude
                             + std::remainder(first.longitude - outline.back().longitude, TwoPi)};
    if (std::fabs(closing.longitude - first.longitude) > Pi) {
        const double pole = meanLatitude >= 0.0 ? Pi / 2 : -Pi / 2;
        outline.push_back(closing);
        outline.push_back({pole, closing.longitude});
        outline.push_back({pole, first.longitude});
    }
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Place& a = outline[i];
        const Place& b = outline[(i + 1) % outline.size()];
        area += a.longitude * b.latitude - b.longitude * a.latitude;
    }
    if (area < 0.0)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

// A place in the map's frame, with its direction.
struct FramePlace {
    double lambda, phi;
    double x, y, z;
};

FramePlace InMapFrame(const Place& p)
{
    FramePlace f {};
    RotateIntoMapFrame(p.latitude, p.longitude, f.lambda, f.phi);
    f.x = std::cos(f.phi) * std::cos(f.lambda);
    f.y = std::cos(f.phi) * std::sin(f.lambda);
    f.z = std::sin(f.phi);
    return f;
}

// The side of the map a place is drawn on: +1 east of the centre's
// meridian (lambda in [0, pi]), -1 west.
int SideOf(const FramePlace& p)
{
    return p.lambda >= 0.0 ? 1 : -1;
}

// Where the ring crosses the map's edge: between vertex `after` and the
// next one, at latitude phi of the map's frame, leaving the map at one side
// and coming back at the other.
struct EdgeCrossing {
    std::size_t after;
    double phi;
    int leavingSide;
};

// The place on the map's edge at s, the edge's own measure anticlockwise
// round the map: s in [-pi/2, pi/2] runs up the east edge (lambda = pi,
// phi = s), s in [pi/2, 3 pi/2] down the west edge (phi = pi - s).
double EdgeMeasure(int side, double phi)
{
    return side > 0 ? phi : Pi - phi;
}

EclipseMapPoint EdgePoint(double s)
{
    s = std::remainder(s - Pi / 2, TwoPi) + Pi / 2; // into [-pi/2, 3 pi/2]
    return s <= Pi / 2 ? MollweidePoint(Pi, s) : MollweidePoint(-Pi, Pi - s);
}

// Points along the edge from s0 anticlockwise to s0 + length, both ends
// left out.
void AlongTheEdge(MapPolyline& polygon, double s0, double length)
{
    for (double s = EdgeStep; s < length; s += EdgeStep)
        polygon.push_back(EdgePoint(s0 + s));
}

double SignedArea(const MapPolyline& polygon)
{
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const EclipseMapPoint& a = polygon[i];
        const EclipseMapPoint& b = polygon[(i + 1) % polygon.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area;
}

// One piece of the ring on the map, from where it comes in at the edge to
// where it leaves.
struct MapArc {
    MapPolyline points;
    double entering; // edge measures
    double leaving;
};

} // namespace

std::vector<MapPolyline> ProjectCoastlineRing(const std::int16_t (*vertices)[2], int count)
{
    std::vector<MapPolyline> out;
    if (count < 2)
        return out;
    const std::vector<Place> ring = RingEnclosingOnTheLeft(vertices, count);
    const std::size_t n = ring.size();
    std::vector<FramePlace> f(n);
    for (std::size_t i = 0; i < n; ++i)
        f[i] = InMapFrame(ring[i]);

    // A step between the two sides crosses either the centre's meridian
    // (x > 0 where it meets the plane y = 0) or the map's edge (x < 0).
    std::vector<EdgeCrossing> crossings;
    for (std::size_t i = 0; i < n; ++i) {
        const FramePlace& a = f[i];
        const FramePlace& b = f[(i + 1) % n];
        if (SideOf(a) == SideOf(b))
            continue;
        const double t = a.y == b.y ? 0.0 : a.y / (a.y - b.y);
        const double x = a.x + t * (b.x - a.x);
        const double z = a.z + t * (b.z - a.z);
        if (x < 0.0)
            crossings.push_back({i, std::atan2(z, -x), SideOf(a)});
    }

    if (crossings.empty()) {
        MapPolyline polygon;
        polygon.reserve(n);
        for (const FramePlace& p : f)
            polygon.push_back(MollweidePoint(p.lambda, p.phi));
        // What lies on the left of a clockwise ring is outside it: the
        // whole map but the ring's inside.
        const bool outside = SignedArea(polygon) < 0.0;
        out.push_back(std::move(polygon));
        if (outside) {
            MapPolyline map;
            map.push_back(EdgePoint(-Pi / 2));
            AlongTheEdge(map, -Pi / 2, TwoPi);
            out.push_back(std::move(map));
        }
        return out;
    }

    // The pieces between successive crossings.
    std::vector<MapArc> arcs;
    arcs.reserve(crossings.size());
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const EdgeCrossing& in = crossings[k];
        const EdgeCrossing& outAt = crossings[(k + 1) % crossings.size()];
        MapArc arc;
        arc.entering = EdgeMeasure(-in.leavingSide, in.phi);
        arc.leaving = EdgeMeasure(outAt.leavingSide, outAt.phi);
        arc.points.push_back(MollweidePoint(-in.leavingSide * Pi, in.phi));
        for (std::size_t i = (in.after + 1) % n;; i = (i + 1) % n) {
            arc.points.push_back(MollweidePoint(f[i].lambda, f[i].phi));
            if (i == outAt.after)
                break;
        }
        arc.points.push_back(MollweidePoint(outAt.leavingSide * Pi, outAt.phi));
        arcs.push_back(std::move(arc));
    }

    // With the region on the left, where a piece leaves the map the region
    // goes on anticlockwise along the edge to where the next piece comes
    // in.
    std::vector<bool> used(arcs.size(), false);
    for (std::size_t start = 0; start < arcs.size(); ++start) {
        if (used[start])
            continue;
        MapPolyline polygon;
        std::size_t current = start;
        for (std::size_t guard = 0; guard <= arcs.size(); ++guard) {
            used[current] = true;
            const MapArc& arc = arcs[current];
            polygon.insert(polygon.end(), arc.points.begin(), arc.points.end());
            std::size_t next = start;
            double nearest = TwoPi;
            for (std::size_t j = 0; j < arcs.size(); ++j) {
                if (used[j] && j != start)
                    continue;
                double along = std::fmod(arcs[j].entering - arc.leaving, TwoPi);
                if (along < 0.0)
                    along += TwoPi;
                if (along < nearest) {
                    nearest = along;
                    next = j;
                }
            }
            AlongTheEdge(polygon, arc.leaving, nearest);
            if (next == start)
                break;
            current = next;
        }
        out.push_back(std::move(polygon));
    }
    return out;
}
