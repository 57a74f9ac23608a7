/*
 * Fills a PolygonOutline from the caller's vertices. It caps the count at MaxPolygonVertices and
 * puts in the sprite's four corner texture coordinates when none are given. It also records the
 * bounding box and the leftmost vertex in one pass.
 */
#include "graphics/PolygonOutline.h"

#include <algorithm>

#include "resources/Sprite.h"

bool PrepareOutline(PolygonOutline& outline, const PolygonVertex* vertices, const TexCoord* texCoords, int32_t count,
                    const Sprite& sprite) {
    if (count < 3) return false;
    count = std::min(count, MaxPolygonVertices);
    if (texCoords == nullptr) {
        // The whole sprite on a four-cornered outline.
        if (count < 4) return false;
        // Vertices past the fourth are dropped, since only four corners exist.
        count = 4;
        const int32_t w = sprite.width - 1, h = sprite.height - 1;
        outline.corners[0] = {0, 0};
        outline.corners[1] = {w, 0};
        outline.corners[2] = {w, h};
        outline.corners[3] = {0, h};
        texCoords = outline.corners;
    }
    // Only pointers are kept, so the vertex and coordinate arrays must outlive the outline's use.
    outline.vertices = vertices;
    outline.texCoords = texCoords;
    outline.count = count;
    outline.leftmost = 0;
    outline.minX = outline.maxX = vertices[0].x;
    outline.minY = outline.maxY = vertices[0].y;
    for (int32_t i = 1; i < count; ++i) {
        const PolygonVertex& v = vertices[i];
        // A strict less-than keeps the first of several equal-x vertices as leftmost.
        if (v.x < outline.minX) outline.minX = v.x, outline.leftmost = i;
        outline.maxX = std::max(outline.maxX, v.x);
        outline.minY = std::min(outline.minY, v.y);
        outline.maxY = std::max(outline.maxY, v.y);
    }
    return true;
}
