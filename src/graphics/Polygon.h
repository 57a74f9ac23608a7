#pragma once
// What the polygon fills take: vertices (screen pixels and depth for the
// wall and sprite fills, view space for floors and ceilings) and texel
// coordinates per vertex.

#include <cstdint>

struct PolygonVertex {
    int32_t x;
    int32_t y;
    int32_t z;
};

struct TexCoord {
    int32_t u;  // texture column
    int32_t v;  // texture row
};

// A polygon has at most this many vertices; more are ignored.
constexpr int32_t MaxPolygonVertices = 16;
