#pragma once
// The floor and the ceiling of one cell.

#include "render/Face.h"

// A camera-space vertex: lateral, vertical, depth.
struct CameraVertex {
    int32_t lateral = 0;
    int32_t vertical = 0;
    int32_t depth = 0;
};

constexpr uint16_t FloorCeilingFlags = 24;

class FloorCeilingFace : public Face {
public:
    FloorCeilingFace(FacePoint base, int32_t ceilingHeight, int32_t size, uint16_t ownerFlags, Sprite* ceiling,
                     Sprite* floor, int16_t cell);

    int32_t IsTemporary() const override { return 0; }

    CameraVertex ceilingQuad[4];
    CameraVertex floorQuad[4];
    int16_t minX = 0;
    int16_t maxX = 0;
    int16_t baseX, baseY, baseZ;
    int16_t ceilingHeight;
    int16_t size;
    Sprite* ceilingPicture;
    Sprite* floorPicture;
};
