#pragma once
// A wall of a wall block, an upper wall or a step face: one-sided, standing
// on one edge of its cell.

#include "render/Face.h"

class WallFace : public Face {
public:
    // Angle 0, 90, 180 or 270 picks the edge and the class. `extent` is the
    // texture row at the bottom edge (0: the texture's last row).
    // `reference`, when given, is the owner's picture field through which
    // the texture is re-read each frame.
    WallFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
             int16_t cell, int16_t vTop, int32_t extent, Sprite** reference);

    int32_t IsTemporary() const override { return 0; }

    Sprite* texture;
    Sprite** textureReference;
    ScreenVertex vertices[4];
    int16_t u0 = 0;
    int16_t u1 = 0;
    int16_t x0, yTop, z0;     // endpoint 0, at the top edge
    int16_t x1, yBottom, z1;  // endpoint 1, at the bottom edge
    int16_t vTop;
    int16_t vBottom;
    int16_t minX = 0;
    int16_t maxX = 0;
};
