#include "render/DoorFace.h"

DoorFace::DoorFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
                   int16_t cell, int16_t side)
    : Face(cell, FaceDepthSorted, static_cast<uint16_t>(ownerFlags & ~FaceOpaque)),
      texture(texture),
      side(side),
      width(static_cast<int16_t>(width)) {
    const bool alongX = angle != 90;
    const int32_t startX = alongX ? base.x : base.x + width / 2;
    const int32_t startZ = alongX ? base.z + width / 2 : base.z;
    const int32_t endX = alongX ? base.x + width : startX;
    const int32_t endZ = alongX ? startZ : base.z + width;
    x0 = static_cast<int16_t>(startX);
    z0 = static_cast<int16_t>(startZ);
    x1 = static_cast<int16_t>(endX);
    z1 = static_cast<int16_t>(endZ);
    yTop = static_cast<int16_t>(base.y - height);
    yBottom = static_cast<int16_t>(base.y);
    // Ordered like a wall: the middle of its line, at its top edge.
    centreX = (startX + endX) / 2;
    centreY = base.y - height;
    centreZ = (startZ + endZ) / 2;
}
