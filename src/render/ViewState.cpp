/*
 * Turns the view record into the frame's camera: the window from the view size, the centre shifted
 * by the tilt, the heading's sine and cosine, and the projection scale. It also sets the target's
 * clip and the shared floor projection. toCamera rotates a world point into depth and lateral, and
 * screenX and screenY scale by projection / depth through Projected.
 */
#include "render/ViewState.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/LayoutScale.h"
#include "world/Angles.h"
#include "world/MathTables.h"

ViewWindow WindowFor(int32_t width, int32_t height, int32_t size) {
    const int32_t halfWidth = width >> 1, halfHeight = height >> 1;
    ViewWindow window{};
    // Example with width 320, height 200 and size 16: left (160 - 80) >> 1 = 40, right 279, top
    // 100 - 50 = 50, bottom 50 + 100 - 1 = 149. At size 32 it is the whole screen, 0..319 by
    // 0..199.
    window.left = (halfWidth - (size * halfWidth >> 5)) >> 1;
    window.right = width - window.left - 1;
    window.top = halfHeight - (size * halfHeight >> 5);
    window.bottom = (size * halfHeight >> 5) + halfHeight - 1;
    return window;
}

CameraPoint ViewState::toCamera(int32_t x, int32_t z) const {
    // 64-bit products: a large level's distances times 32768 pass 2^31.
    const int64_t dx = x - cameraX, dz = z - cameraZ;
    // Depth is the component along the heading and lateral the one across it. Both are shifted
    // back down by TrigShift.
    return CameraPoint{static_cast<int32_t>((dz * cosHeading - dx * sinHeading) >> TrigShift),
                       static_cast<int32_t>((dx * cosHeading + dz * sinHeading) >> TrigShift)};
}

int32_t ViewState::Projected(int32_t scale, int32_t value, int32_t centre) {
    const int64_t projected = ((int64_t{scale} * value) >> TrigShift) + centre;
    return static_cast<int32_t>(std::clamp<int64_t>(projected, INT16_MIN, INT16_MAX));
}

bool ViewState::outsideColumns(int32_t a, int32_t b) const {
    return std::min(a, b) > window.right || std::max(a, b) < window.left;
}

ViewState MakeViewState(const ViewRecord& record, int16_t tilt) {
    ViewState view;
    view.nearDistance = record.nearDistance;
    view.screenWidth = record.screenWidth;
    view.viewHeight = record.viewHeight;
    view.viewSize = record.viewSize;
    view.window = WindowFor(record.screenWidth, record.viewHeight, record.viewSize);
    // Each edge is halved before the sum, so edges 0 and 319 give a centre of 159.
    view.centreX = (view.window.left >> 1) + (view.window.right >> 1);
    // The tilt moves the centre row in proportion to the view size: a shift of 20 at size 16 adds
    // (20 * 16) >> 5 = 10 rows.
    view.centreY = (view.window.top >> 1) + (view.window.bottom >> 1) + ((tilt * record.viewSize) >> 5);
    view.cameraX = record.cameraX;
    view.cameraY = record.cameraY;
    view.cameraZ = record.cameraZ;
    const int32_t heading = NormaliseAngle(record.heading);
    view.sinHeading = Sine(heading);
    view.cosHeading = Cosine(heading);
    view.ceilingColour = record.ceilingColour;
    view.floorColour = record.floorColour;
    view.target = record.target;
    // In 64 bits and limited: a view size from a hand-edited settings file
    // may be far beyond 32.
    const int64_t projection = (int64_t{record.viewSize} * record.nearDistance * LayoutScale.scaleX4096) >> 2;
    view.projection = static_cast<int32_t>(std::clamp<int64_t>(projection, INT32_MIN, INT32_MAX));
    if (view.target != nullptr)
        view.target->setClip(view.window.left, view.window.top, view.window.right, view.window.bottom);
    // Shared graphics state: every call overwrites the floor fill's projection with this view's.
    graphics.floorView = FloorProjection{view.projection, view.centreY, view.centreX};
    return view;
}
