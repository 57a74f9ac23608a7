#pragma once
// The panel of a door or a static panel across the middle of its cell;
// two-sided, ordered by depth, pulled toward the camera for the depth test.

#include "render/Face.h"

class DoorFace : public Face {
public:
    // Angle 0 runs along x, 90 along z. The opaque bit is cleared: a door
    // never hides what lies behind it.
    DoorFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
             int16_t cell, int16_t side);

    FaceExtent Extent() const override;
    void Draw(const ViewState& view) override;
    void ProjectFace(const ViewState& view) override;
    int32_t IsTemporary() const override { return 0; }

    Sprite* texture;
    ScreenVertex vertices[4] = {};
    int32_t u0 = 0;
    int32_t u1 = 0;
    int32_t x0, yTop, z0;
    int32_t x1, yBottom, z1;
    int16_t side;
    int16_t width;
};
