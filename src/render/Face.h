#pragma once
// Everything the view draws is a face: a flat quadrilateral with a texture.
// Cell faces (walls and steps, floors with their ceilings, doors and
// panels) are built once per level and kept in the cells' face lists;
// sprite faces are made by the view every frame and destroyed after it.
// Each face projects itself into the frame's view, reports its horizontal
// screen extent and draws itself through one of the polygon fills.

#include <cstdint>

#include "graphics/Polygon.h"
#include "resources/Sprite.h"

struct ViewState;

// Face classes, as the ordering tree tells them apart.
enum FaceClass : int32_t {
    FaceConstantX = 0,  // a wall facing west or east
    FaceConstantZ = 1,  // a wall facing north or south
    FaceHorizontal = 2, // floor and ceiling
    FaceDepthSorted = 3 // doors and sprites
};

// Face flag bits (the low 8 bits of the owner's flags).
constexpr uint8_t FaceVisible = 0x01;
constexpr uint8_t FaceOpaque = 0x02;

// A base point of a cell face in world units.
struct FacePoint {
    int32_t x;
    int32_t y;
    int32_t z;
};

// A projected vertex: screen x, screen y and depth, as the wall and sprite
// fill takes it.
using ScreenVertex = PolygonVertex;

// The columns a projected face covers on the screen.
struct FaceExtent {
    int32_t maxX;
    int32_t minX;
};

class Face {
public:
    Face(int16_t cell, int32_t faceClass, uint16_t ownerFlags)
        : cell(cell), faceClass(faceClass), flags(static_cast<uint8_t>(ownerFlags)) {}
    virtual ~Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The horizontal screen extent after projection.
    virtual FaceExtent Extent() const = 0;
    // Draws the face into the view's target when its visible bit is set.
    virtual void Draw(const ViewState& view) = 0;
    // Transforms the face into the view, clips it at the near distance,
    // projects it and sets or clears its visible bit.
    virtual void ProjectFace(const ViewState& view) = 0;
    // 1 for faces that belong to one frame and are destroyed after drawing.
    virtual int32_t IsTemporary() const { return 1; }

    bool visible() const { return (flags & FaceVisible) != 0; }
    void setVisible() { flags |= FaceVisible; }
    // Leaves the frame: not drawn, and no ordering depth.
    void hide() {
        flags &= static_cast<uint8_t>(~FaceVisible);
        depthKey = 0;
    }

    int16_t cell;
    int32_t centreX = 0;
    int32_t centreY = 0;
    int32_t centreZ = 0;
    int32_t faceClass;
    uint8_t flags;
    // Ordering depth of doors and sprites, never negative. Depths of a
    // large level pass 32767, so the key is kept in 32 bits.
    int32_t depthKey = 0;
};
