#pragma once
// A part of a bitmap dimmed to a sixteenth of its light, so that text drawn
// over a picture stands out from it.

#include <cstdint>

class Bitmap;

// [x0, x1) x [y0, y1), kept within the bitmap, in the current pixel format;
// takes the display lock at its start and releases it at its end.
void DarkenRect(Bitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
