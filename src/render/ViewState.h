#pragma once
// The camera of the frame being drawn: the view window, its centre (moved
// by the look), the camera point and heading, and the projection scale.
// Camera space: depth along the view direction, lateral to the right,
// vertical downward; a point at depth d > near distance lands on the
// screen at centre + (P / d) x (lateral, vertical) >> 15.

#include <cstdint>

#include "render/ViewRecord.h"

class Bitmap;

// The view window in screen pixels, every edge inclusive.
struct ViewWindow {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The window of a view of `size` 32nds on a width x height screen.
ViewWindow WindowFor(int32_t width, int32_t height, int32_t size);

// A world point seen from the camera, in the horizontal plane.
struct CameraPoint {
    int32_t depth;
    int32_t lateral;
};

struct ViewState {
    int32_t nearDistance = NearDistance;
    int32_t screenWidth = 0;
    int32_t viewHeight = 0;
    int32_t viewSize = FullViewSize;
    ViewWindow window{};
    int32_t centreX = 0;
    int32_t centreY = 0;
    int32_t cameraX = 0;
    int32_t cameraY = 0;
    int32_t cameraZ = 0;
    int32_t sinHeading = 0;
    int32_t cosHeading = 0;
    int16_t ceilingColour = 0;  // carried; nothing draws with them
    int16_t floorColour = 0;
    Bitmap* target = nullptr;
    int32_t projection = 0;  // P: the focal length in 15-bit fixed point

    CameraPoint toCamera(int32_t x, int32_t z) const;
    // P / depth, for a depth beyond the near distance.
    int32_t scaleAt(int32_t depth) const { return projection / depth; }
    int32_t screenX(int32_t scale, int32_t lateral) const { return Projected(scale, lateral, centreX); }
    int32_t screenY(int32_t scale, int32_t vertical) const { return Projected(scale, vertical, centreY); }
    // True when columns a..b (either order) miss the window altogether.
    bool outsideColumns(int32_t a, int32_t b) const;

private:
    // (scale x value >> 15) + centre, kept inside the 16-bit range the
    // fills' fixed point holds (only points far off the screen are limited).
    static int32_t Projected(int32_t scale, int32_t value, int32_t centre);
};

// Makes the frame's camera from the view record and the horizon shift,
// sets the target's clip rectangle to the window and hands the floor fill
// its projection.
ViewState MakeViewState(const ViewRecord& record, int16_t tilt);
