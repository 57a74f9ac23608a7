#pragma once
// A wall of a wall block, an upper wall or a step face: one-sided, standing
// on one edge of its cell, seen only from the neighbour it was built for.

#include "render/Face.h"

class WallFace : public Face {
public:
    // Angle 0, 90, 180 or 270 picks the edge and the class. `extent` is the
    // texture row at the bottom edge (0: the texture's last row).
    // `reference`, when given, is the owner's picture field through which
    // the texture is re-read each frame.
    WallFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
             int16_t cell, int16_t vTop, int32_t extent, Sprite** reference);

    FaceExtent Extent() const override { return FaceExtent{maxX, minX}; }
    void Draw(const ViewState& view) override;
    void ProjectFace(const ViewState& view) override;
    int32_t IsTemporary() const override { return 0; }
    // Sorts the wall among the view's faces as if it stood on the edge that
    // `base`, `width` and `angle` give, while it is still drawn where it is.
    void sortAs(FacePoint base, int32_t width, int16_t angle);

    Sprite* texture;
    Sprite** textureReference;
    ScreenVertex vertices[4] = {};
    int32_t u0 = 0;
    int32_t u1 = 0;
    // Endpoints in world units (a large level's coordinates pass 32767).
    int32_t x0, yTop, z0;     // endpoint 0, at the top edge
    int32_t x1, yBottom, z1;  // endpoint 1, at the bottom edge
    int16_t vTop;
    int16_t vBottom;
    int32_t minX = 0;
    int32_t maxX = 0;
    // The part nearer than the near distance, down to CloseDistance, drawn
    // as a second quad when the wall is cut there and it shows.
    bool nearPartShown = false;
    ScreenVertex nearVertices[4] = {};
    int32_t nearU0 = 0;
    int32_t nearU1 = 0;

private:
    void projectNearPart(const ViewState& view);
};

// How close to the camera the part of a wall cut off at the near distance
// is still drawn.
constexpr int32_t CloseDistance = 16;
