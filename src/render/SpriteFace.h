#pragma once
// A picture standing upright and facing the camera: items, decorations,
// monsters and flying projectiles. Made by the view for one frame, it
// projects itself at once and is destroyed after drawing.

#include "render/Face.h"

class SpriteFace : public Face {
public:
    // (x, y, z) is the foot point; the picture is `width` x `height` world
    // units.
    SpriteFace(const ViewState& view, FacePoint foot, int32_t height, int32_t width, uint16_t ownerFlags,
               Sprite* texture, int16_t cell);

    FaceExtent Extent() const override;
    void Draw(const ViewState& view) override;
    void ProjectFace(const ViewState& view) override;

    ScreenVertex vertices[4] = {};
    Sprite* texture;

private:
    int32_t footX, footY, footZ;
    int32_t height, width;
    uint8_t ownerFlags;
};
