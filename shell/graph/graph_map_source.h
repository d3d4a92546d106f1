// What the graphics window asks of an eclipse map in map mode. The eclipse
// producer hands the window an implementation that holds its eclipse; the
// window keeps it until the next map (or until the window goes).
#pragma once

class QPainter;
class QRect;
class QWidget;

class GraphMapSource {
public:
    virtual ~GraphMapSource() = default;
    // Draws the world map of the eclipse into the area.
    virtual void draw(QPainter& painter, const QRect& area) = 0;
    // The geographic longitude (degrees, east positive) and latitude
    // (degrees, north positive) of a point of the map's isotropic space
    // (2320 x 1160 units, origin at the centre, y upwards); false off the
    // map.
    [[nodiscard]] virtual bool unproject(double logicalX, double logicalY, double& longitude, double& latitude) = 0;
    // The local circumstances of the eclipse for an observer at the place
    // (radians, east and north positive, altitude 0), shown to the user.
    virtual void showLocalCircumstances(QWidget* parent, double longitude, double latitude) = 0;
};
