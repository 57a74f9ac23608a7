/*
 * Darkens a rectangle of a bitmap to 2 of the 32 light levels, pixel by pixel through getPixel and
 * setPixel, while the display is locked. The pixel layout is chosen once per call from the pixel
 * format.
 */
#include "graphics/Darken.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/ColourOps.h"
#include "graphics/PixelFormat.h"
#include "shell/Display.h"

namespace {

// For example, a 5-bit field at 31 becomes 31·2>>5 = 1, and a 6-bit green at 63 becomes 3.
constexpr uint32_t Dimmed = 2;  // of the 32 levels that leave a pixel as it is

template <typename Layout>
void Darken(Bitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) bitmap.setPixel(x, y, Scale<Layout>(bitmap.getPixel(x, y), Dimmed));
}

}  // namespace

void DarkenRect(Bitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The rectangle is clamped to the surface, not to its clip, and its right and bottom ends are
    // exclusive, unlike fillRect.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, bitmap.width);
    y1 = std::min(y1, bitmap.height);
    DisplayLock();
    if (pixelFormat == PixelFormat555)
        Darken<Layout555>(bitmap, x0, y0, x1, y1);
    else
        Darken<Layout565>(bitmap, x0, y0, x1, y1);
    DisplayUnlock();
}
