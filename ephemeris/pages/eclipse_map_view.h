// The eclipse world map in the graphics window: its painting, and the map
// the window holds in map mode (the click read-out and the local
// circumstances of a right click).
#pragma once

#include "ephemeris/eclipses/eclipse_map_picture.h"

#include "shell/graph/graph_map_source.h"
#include "shell/worksheet/solar_eclipse_ref.h"

#include <QColor>

class QPainter;
class QRect;

// The map's colours, from their Windows COLORREF values (0x00BBGGRR).
QColor ColorFromColorRef(unsigned colorRef);
inline constexpr unsigned OceanColorRef = 0xEDCE80;
inline constexpr unsigned LandColorRef = 0x00FFFF;
inline constexpr unsigned OutlineColorRef = 0xFF0040;
inline constexpr unsigned GraticuleGreyColorRef = 0xDCDCDC;

// The hint under the map on screen.
inline constexpr const char* MapHint = "Right-click for local circumstances";

// Paints the projected map into the area (the isotropic map frame of 2320
// x 1160 units centred in it); the hint only when not printing.
void DrawEclipseMap(QPainter& painter, const QRect& area, const EclipseMapPicture& map, bool printing);

class EclipseMapSource : public GraphMapSource {
public:
    EclipseMapSource(SolarEclipseRef eclipse, EclipseMapPicture picture);

    void draw(QPainter& painter, const QRect& area) override;
    [[nodiscard]] bool unproject(double logicalX, double logicalY, double& longitude, double& latitude) override;
    void showLocalCircumstances(QWidget* parent, double longitude, double latitude) override;

    const EclipseMapPicture& picture() const { return picture_; }
    const SolarEclipseRef& eclipse() const { return eclipse_; }

private:
    SolarEclipseRef eclipse_;
    EclipseMapPicture picture_;
};

// The "Graph" button: the map of the eclipse built (the map centre is that
// eclipse's from now on) and shown in the graphics window.
void ShowEclipseMap(SolarEclipseRef eclipse);
