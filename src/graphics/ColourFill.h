#pragma once
// A rectangle filled in a colour of its own: the bitmap's fill uses its
// foreground colour, which stays as it was.

#include <cstdint>

#include "graphics/Bitmap.h"

inline void FillRectWith(Bitmap& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    const uint16_t kept = target.foregroundColour;
    target.foregroundColour = colour;
    target.fillRect(x0, y0, x1, y1);
    target.foregroundColour = kept;
}
