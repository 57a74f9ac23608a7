#pragma once
// The outline of a wall or sprite polygon as the column fills take it: at
// least 3 and at most 16 vertices, texture coordinates per vertex (the
// sprite's four corners when none are given), the leftmost vertex and the
// bounding box.

#include <cstdint>

#include "graphics/Polygon.h"

struct Sprite;

struct PolygonOutline {
    const PolygonVertex* vertices = nullptr;
    const TexCoord* texCoords = nullptr;
    int32_t count = 0;
    int32_t leftmost = 0;  // the first vertex with the smallest x
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    TexCoord corners[4] = {};
};

// False when there is nothing to draw: fewer than 3 vertices, or no texture
// coordinates and fewer than the 4 vertices the sprite's corners need. The
// outline must stay where it is (it may point at its own corners).
bool PrepareOutline(PolygonOutline& outline, const PolygonVertex* vertices, const TexCoord* texCoords, int32_t count,
                    const Sprite& sprite);
