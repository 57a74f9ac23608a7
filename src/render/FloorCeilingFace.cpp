#include "render/FloorCeilingFace.h"

FloorCeilingFace::FloorCeilingFace(FacePoint base, int32_t ceilingHeight, int32_t size, uint16_t ownerFlags,
                                   Sprite* ceiling, Sprite* floor, int16_t cell)
    : Face(cell, FaceHorizontal, ownerFlags),
      baseX(static_cast<int16_t>(base.x)),
      baseY(static_cast<int16_t>(base.y)),
      baseZ(static_cast<int16_t>(base.z)),
      ceilingHeight(static_cast<int16_t>(ceilingHeight)),
      size(static_cast<int16_t>(size)),
      ceilingPicture(ceiling),
      floorPicture(floor) {
    centreX = base.x + size / 2;
    centreY = base.y;
    centreZ = base.z + size / 2;
}
