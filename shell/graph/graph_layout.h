// Where the graphics window draws: its curves in a logical space of
// hundredths of a millimetre with y upwards, the tick steps of the axes, and
// the map's isotropic space.
#pragma once

#include <vector>

struct GraphCurveState;

// A tenth of the range scaled by powers of ten into [1, 10], rounded to
// the nearest integer and scaled back: 1, 2, ... 10 times a power of ten.
// 0 for a range that is not positive or not finite.
double TickStep(double range);

// The multiples of `step` in [from, to] (at most `limit` of them).
std::vector<double> TickValues(double from, double to, double step, int limit = 1000);

// The curve drawing's mapping over an area of the given size, all lengths
// in hundredths of a millimetre. A point i of the curves lies at logical
// x = i * xScale, a value y at logical y = y * yScale; the logical point
// (originX, originY) is the area's top-left corner.
struct CurveMapping {
    double xScale = 1.0;
    double yScale = 1.0;
    double originX = 0.0;
    double originY = 0.0;
    double yMin = 0.0;  // the vertical range drawn (widened when flat)
    double yMax = 1.0;
};

// The mapping for `points` points and values in [yMin, yMax] in an area of
// width x height with the letter "M" mWidth x mHeight: a margin of half an
// "M" on the left, one and a half on the right and half an "M" above and
// below. A single point or a flat range still gives finite scales.
CurveMapping MapCurves(double width, double height, double mWidth, double mHeight, int points, double yMin,
                       double yMax);

// The date and value of a logical point in the drawing of `curves` (with
// the scales of its last drawing).
void LogicalPointToCurve(const GraphCurveState& curves, double logicalX, double logicalY, double& x, double& y);

// The map's isotropic space: a window of 2320 x -1160 logical units centred
// on a viewport of the given size; the logical point of a viewport point.
void MapViewportToLogical(double viewportWidth, double viewportHeight, double px, double py, double& lx,
                          double& ly);
