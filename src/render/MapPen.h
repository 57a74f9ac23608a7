#pragma once
// Draws on the map: world points placed in the view window around the
// map's centre (turned with the player or with +z up, at the zoom's scale),
// lines cut to the window before they are drawn, and dots.

#include <cstdint>

#include "render/Automap.h"

class MapPen {
public:
    MapPen(Bitmap& target, const ViewWindow& window, int32_t cellSide, const MapLook& look);

    // The line between two world points.
    void line(double x0, double z0, double x1, double z1, uint16_t colour) const;
    // A square dot around a world point, `share` of a cell wide (at least
    // two pixels).
    void dot(double x, double z, double share, uint16_t colour) const;
    // How many pixels a cell's side is long.
    double cellPixels() const { return cellPixels_; }

private:
    struct Point {
        double x, y;
    };
    Point place(double x, double z) const;

    Bitmap& target_;
    ViewWindow window_;
    double originX_, originZ_;  // the world point at the centre
    double centreX_, centreY_;
    double scale_;  // pixels per world unit
    double cellPixels_;
    double rightX_, rightZ_, aheadX_, aheadZ_;  // the directions shown right and up
};
