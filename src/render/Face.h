#pragma once
// Everything the view draws is a face: a flat quadrilateral with a texture.
// Cell faces (walls and steps, floors with their ceilings, doors and
// panels) are built once per level and kept in the cells' face lists.

#include <cstdint>

#include "resources/Sprite.h"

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

// A projected vertex: screen x, screen y, depth.
struct ScreenVertex {
    int32_t x = 0;
    int32_t y = 0;
    int32_t depth = 0;
};

class Face {
public:
    Face(int16_t cell, int32_t faceClass, uint16_t ownerFlags)
        : cell(cell), faceClass(faceClass), flags(static_cast<uint8_t>(ownerFlags)) {}
    virtual ~Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // 1 for faces that belong to one frame and are destroyed after drawing.
    virtual int32_t IsTemporary() const { return 1; }

    int16_t cell;
    int32_t centreX = 0;
    int32_t centreY = 0;
    int32_t centreZ = 0;
    int32_t faceClass;
    uint8_t flags;
    int16_t depthKey = 0;
};
