// One solar eclipse as the computations fill it and the worksheets, the
// reports and the world map read it: the Besselian elements as Chebyshev
// series over a window around new Moon, the instants and places of its
// global circumstances, the central path and the map's curves.
#pragma once

#include "core/math/matrix.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// What kind of eclipse it is, globally or at a place.
enum EclipseType : int {
    NoEclipse = 0,
    PartialEclipse = 1,
    NonCentralAnnularEclipse = 2,
    NonCentralTotalEclipse = 3,
    AnnularEclipse = 4,
    TotalEclipse = 5,
    AnnularTotalEclipse = 6,
    TotalAnnularEclipse = 7,
};
inline constexpr int EclipseTypeCount = 8;
// The name of each type, indexed by type.
extern const char* const EclipseTypeNames[EclipseTypeCount];

// The nine global circumstances, one row each.
inline constexpr int CircumstanceCount = 9;
enum CircumstanceRow : int {
    EclipseBeginsRow = 0,
    NorthernUmbraBeginsRow = 1,
    CentreLineBeginsRow = 2,
    SouthernUmbraBeginsRow = 3,
    LocalNoonRow = 4,
    SouthernUmbraEndsRow = 5,
    CentreLineEndsRow = 6,
    NorthernUmbraEndsRow = 7,
    EclipseEndsRow = 8,
};
// The text of each circumstance row.
extern const char* const CircumstanceNames[CircumstanceCount];
// The columns of a circumstance row: JD (TT), east longitude and latitude in
// degrees. An absent circumstance holds DBL_MAX in all three.
inline constexpr int CircumstanceTimeColumn = 0;
inline constexpr int CircumstanceLongitudeColumn = 1;
inline constexpr int CircumstanceLatitudeColumn = 2;

// The columns of a central path row (one per UT minute), DBL_MAX where a
// point does not exist: UT as JD, northern limit longitude and latitude,
// central line longitude and latitude (radians, east positive), duration of
// the central phase on the central line (hours), altitude of the Sun there
// (degrees), its azimuth (degrees from north, [0, 360)), southern limit
// longitude and latitude.
inline constexpr int CentralPathColumns = 10;
enum CentralPathColumn : int {
    PathUT = 0,
    PathNorthLongitude = 1,
    PathNorthLatitude = 2,
    PathCentreLongitude = 3,
    PathCentreLatitude = 4,
    PathDurationHours = 5,
    PathSunAltitude = 6,
    PathSunAzimuth = 7,
    PathSouthLongitude = 8,
    PathSouthLatitude = 9,
};

// The Besselian elements in their order: x, y (the shadow axis on the
// fundamental plane, Earth radii), a, d (right ascension and declination of
// the axis, radians), l1, l2 (penumbral and umbral radii on the plane, l2
// negative for a total eclipse), tan f1, tan f2.
inline constexpr int ElementCount = 8;
using BesselianElements = std::array<double, ElementCount>;
enum BesselianElement : int {
    ElementX = 0,
    ElementY = 1,
    ElementA = 2,
    ElementD = 3,
    ElementL1 = 4,
    ElementL2 = 5,
    ElementTanF1 = 6,
    ElementTanF2 = 7,
};
// Chebyshev degree 0..6 of the fitted elements.
inline constexpr int ElementFitNodes = 7;

// A point of the world map in map units.
struct EclipseMapPoint {
    int x = 0;
    int y = 0;
};
// The label of an hourly penumbra outline.
struct EclipseHourLabel {
    int hour = 0;
    int x = 0;
    int y = 0;
};
// A place on the Earth, radians.
struct EclipseGeoPoint {
    double longitude = 0.0;
    double latitude = 0.0;
};

struct SolarEclipse {
    // "<type> Solar Eclipse of <date>", set by the global report.
    std::string title;
    // The index into CircumstanceNames shown for circumstance row i.
    std::array<int, CircumstanceCount> rowNames{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Chebyshev coefficients, degree 0..6 (rows) of the eight elements
    // (columns), row 0 halved; the derivative series per day, degree 0..5.
    Matrix coefficients;
    Matrix rateCoefficients;
    // 9 x 3: per circumstance row the JD (TT), east longitude and latitude
    // in degrees.
    Matrix circumstances;
    // One row of CentralPathColumns doubles per UT minute.
    Matrix centralPath;
    // The world map's data: the hourly penumbra outlines (two lists of
    // polylines in map units) and their labels; six latitude/longitude
    // curve pairs (radians); the two sunrise/sunset outlines; set while the
    // curve of maximum eclipse at sunrise/sunset continues in its second
    // part.
    std::array<std::vector<std::vector<EclipseMapPoint>>, 2> hourOutlines;
    std::vector<EclipseHourLabel> hourLabels;
    std::array<std::vector<double>, 12> mapCurves;
    std::array<std::deque<EclipseGeoPoint>, 2> horizonOutlines;
    std::uint8_t horizonCurveContinues = 0;
    // The last evaluated elements, and their rates per hour.
    BesselianElements elements{};
    BesselianElements rates{};
    // Set when circumstance row 4 holds the point of greatest eclipse
    // instead of the central eclipse at apparent local noon.
    std::uint8_t noNoonPoint = 0;
    // The fit window, JD (TT).
    double t0 = 0.0;
    double t1 = 0.0;
    // Least distance of the axis from the Earth's centre, signed by y.
    double gamma = 0.0;
    // Magnitude at greatest eclipse (types 1 to 3).
    double magnitude = 0.0;
    // JD (TT) of the conjunction in right ascension and of greatest eclipse.
    double tConjunction = 0.0;
    double tGreatest = 0.0;
    int type = NoEclipse;
    // The observer of the local circumstances: radians (east and north
    // positive) and metres, written by the caller first.
    double observerLongitude = 0.0;
    double observerLatitude = 0.0;
    double observerAltitude = 0.0;
};

// Whether a stored time (or value) stands for an existing circumstance.
bool IsPresent(double value);
