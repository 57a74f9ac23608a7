/*
 * Builds and draws the floor and ceiling of one square cell. The constructor puts the centre used
 * by the ordering tree at the cell's middle, at floor height. ProjectFace takes the four corners
 * into camera space, keeps them as quads for the perspective fill, and derives the screen-column
 * extent and the depth key from the corners. Draw hands each quad to the fill only while the eye
 * is on its visible side.
 */
#include "render/FloorCeilingFace.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "render/ViewState.h"

FloorCeilingFace::FloorCeilingFace(FacePoint base, int32_t ceilingHeight, int32_t size, uint16_t ownerFlags,
                                   Sprite* ceiling, Sprite* floor, int16_t cell)
    : Face(cell, FaceHorizontal, ownerFlags),
      baseX(base.x),
      baseY(base.y),
      baseZ(base.z),
      ceilingHeight(ceilingHeight),
      size(size),
      ceilingPicture(ceiling),
      floorPicture(floor) {
    centreX = base.x + size / 2;
    centreY = base.y;
    centreZ = base.z + size / 2;
}

void FloorCeilingFace::ProjectFace(const ViewState& view) {
    // The corners run (x, z+size), (x+size, z+size), (x+size, z), (x, z); the floor and ceiling
    // use the same order.
    const int32_t cornerX[4] = {baseX, baseX + size, baseX + size, baseX};
    const int32_t cornerZ[4] = {baseZ + size, baseZ + size, baseZ, baseZ};
    const int32_t floorVertical = baseY - view.cameraY;
    const int32_t near = view.nearDistance;
    bool anyBeyondNear = false;
    int32_t low = INT32_MAX, high = INT32_MIN, depthSum = 0;
    for (int i = 0; i < 4; ++i) {
        const CameraPoint p = view.toCamera(cornerX[i], cornerZ[i]);
        anyBeyondNear |= p.depth > near;
        floorQuad[i] = PolygonVertex{p.lateral, floorVertical, p.depth};
        // The ceiling lies ceilingHeight above the floor, so its vertical is smaller by that
        // amount.
        ceilingQuad[i] = PolygonVertex{p.lateral, floorVertical - ceilingHeight, p.depth};
        // The extent takes corners nearer than the near distance at it.
        const int32_t raised = std::max(p.depth, near);
        const int32_t x = view.screenX(view.scaleAt(raised), p.lateral);
        low = std::min(low, x);
        high = std::max(high, x);
        depthSum += raised;
    }
    // The face is hidden when every corner is at or nearer than the near distance, or when
    // view.outsideColumns rejects its column range.
    if (!anyBeyondNear || view.outsideColumns(low, high)) {
        flags &= static_cast<uint8_t>(~FaceVisible);
        return;
    }
    setVisible();
    minX = low;
    maxX = high;
    // The key is the mean of the four raised depths: 100, 120, 140 and 160 give 520 >> 2 = 130.
    depthKey = std::max(depthSum >> 2, 0);
}

void FloorCeilingFace::Draw(const ViewState& view) {
    if (!visible()) return;
    // All corners share one vertical, so corner 0 decides: the floor is drawn while its vertical
    // is positive, and the ceiling while its vertical is negative.
    if (floorQuad[0].y > 0) view.target->fillPolygonPerspective(floorQuad, floorPicture, nullptr, 4);
    if (ceilingQuad[0].y < 0) view.target->fillPolygonPerspective(ceilingQuad, ceilingPicture, nullptr, 4);
}
