#pragma once
// The floor and the ceiling of one cell: two level squares handed to the
// perspective fill in camera space. The floor shows only while the eye is
// above it, the ceiling only while the eye is below it.

#include "render/Face.h"

constexpr uint16_t FloorCeilingFlags = 24;

class FloorCeilingFace : public Face {
public:
    FloorCeilingFace(FacePoint base, int32_t ceilingHeight, int32_t size, uint16_t ownerFlags, Sprite* ceiling,
                     Sprite* floor, int16_t cell);

    FaceExtent Extent() const override { return FaceExtent{maxX, minX}; }
    void Draw(const ViewState& view) override;
    void ProjectFace(const ViewState& view) override;
    int32_t IsTemporary() const override { return 0; }

    // Camera-space corners: lateral, vertical (relative to the eye), depth.
    PolygonVertex ceilingQuad[4] = {};
    PolygonVertex floorQuad[4] = {};
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t baseX, baseY, baseZ;  // the cell's floor corner
    int32_t ceilingHeight;
    int32_t size;
    Sprite* ceilingPicture;
    Sprite* floorPicture;
};
