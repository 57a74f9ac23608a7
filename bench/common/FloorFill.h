#pragma once
// The floor fill both benchmarks time: a floor from the horizon to the
// bottom row, fully lit, as wide as the view in every row, and the count of
// the pixels a drawing paints. The floor's sides narrow towards the eye:
// the fill's screen x is 32-bit, and the near rows of sides as far out as
// the far ones would overflow it and leave rows unpainted.

#include <algorithm>
#include <cstdint>

#include "graphics/FrameBufferView.h"
#include "graphics/Polygon.h"
#include "resources/Sprite.h"

namespace bench {

// Fully lit when light.LightEdge is at least the far side's depth.
constexpr int32_t FloorFarDepth = 30000;
constexpr PolygonVertex FloorQuad[4] = {
    {-38000, 128, FloorFarDepth}, {38000, 128, FloorFarDepth}, {200, 128, 100}, {-200, 128, 100}};

// A square texture with every fourth texel transparent.
inline Sprite* FilledTexture(int16_t size, uint16_t flags) {
    Sprite* s = createSprite(size, size, flags);
    for (int i = 0; i < size * size; ++i) s->pixels[i] = static_cast<uint16_t>(i % 4 == 0 ? 0 : 0x1000 + i);
    return s;
}

// The pixels a drawing paints in the locked width x height frame, counted on
// a frame of a colour no texel has.
template <typename Draw>
int64_t PaintedPixels(int32_t width, int32_t height, Draw&& draw) {
    for (int32_t y = 0; y < height; ++y) std::fill_n(FrameBufferView.rows[y], width, uint16_t{0xFFFF});
    draw();
    int64_t painted = 0;
    for (int32_t y = 0; y < height; ++y)
        painted += width - std::count(FrameBufferView.rows[y], FrameBufferView.rows[y] + width, 0xFFFF);
    return painted;
}

}  // namespace bench
