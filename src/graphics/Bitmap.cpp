/*
 * Gives the base surface its behaviour: spans, lines, rectangles and clearing are all built on
 * getPixel and setPixel. The base versions of these two return 0 and do nothing. Construction sets
 * 640 by 400 in mode 2, fills the font tables and makes the new bitmap the screen bitmap.
 */
#include "graphics/Bitmap.h"

#include <algorithm>
#include <utility>

#include "graphics/Font.h"
#include "graphics/GraphicsState.h"

Bitmap::Bitmap() {
    setSize(640, 400, 2);
    FillFontTables();
    screenBitmap = this;
}

Bitmap::~Bitmap() {
    // The global is cleared only if it still names this bitmap, so a newer screen bitmap stays.
    if (screenBitmap == this) screenBitmap = nullptr;
}

uint16_t Bitmap::getPixel(int32_t, int32_t) { return 0; }

void Bitmap::setPixel(int32_t, int32_t, uint16_t) {}

void Bitmap::readSpan(int32_t x, int32_t y, int32_t count, uint8_t* dst) {
    for (int32_t i = 0; i < count; ++i) {
        uint16_t v = getPixel(x + i, y);
        // The background colour reads as 255, the transparent byte. Other colours keep only their
        // low byte.
        dst[i] = v == backgroundColour ? 255 : static_cast<uint8_t>(v);
    }
}

void Bitmap::writeSpanKeyed(int32_t x, int32_t y, int32_t count, const uint8_t* src) {
    for (int32_t i = 0; i < count; ++i)
        if (src[i] != 255) setPixel(x + i, y, src[i]);
}

void Bitmap::copySpan(int32_t x, int32_t y, int32_t count, const uint8_t* src) {
    for (int32_t i = 0; i < count; ++i) setPixel(x + i, y, src[i]);
}

// Both ends are drawn; if xEnd is below xStart, nothing is drawn, and there is no clipping here.
void Bitmap::hLine(int32_t xStart, int32_t y, int32_t xEnd, uint16_t colour) {
    for (int32_t x = xStart; x <= xEnd; ++x) setPixel(x, y, colour);
}

void Bitmap::vLine(int32_t x, int32_t yStart, int32_t yEnd, uint16_t colour) {
    for (int32_t y = yStart; y <= yEnd; ++y) setPixel(x, y, colour);
}

void Bitmap::clear() {
    // fillRect always draws in the foreground colour, so the background is swapped in for the fill
    // and the foreground restored afterwards.
    const uint16_t foreground = foregroundColour;
    foregroundColour = backgroundColour;
    fillRect(0, 0, width, height);
    foregroundColour = foreground;
}

// The corners are inclusive. clear passes width and height, which the clip then trims to the last
// row and column.
void Bitmap::fillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (x1 < clipX0 || clipX1 < x0 || y1 < clipY0 || clipY1 < y0) return;
    x0 = std::max(x0, clipX0);
    x1 = std::min(x1, clipX1);
    y0 = std::max(y0, clipY0);
    y1 = std::min(y1, clipY1);
    for (int32_t y = y0; y <= y1; ++y) hLine(x0, y, x1, foregroundColour);
}

void Bitmap::setSize(int32_t newWidth, int32_t newHeight, uint8_t newMode) {
    width = newWidth;
    height = newHeight;
    clipX0 = 0;
    clipY0 = 0;
    clipX1 = width - 1;
    clipY1 = height - 1;
    mode = newMode;
}

int32_t Bitmap::setClip(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // When the x order is reversed, the y values are swapped too, so whole corners change places.
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (x0 < 0 || x0 >= width) x0 = 0;
    // Out-of-range values fall back to the surface edges. For example, x1 of 1 on a 640-wide
    // surface becomes 639.
    if (x1 < 2 || x1 >= width) x1 = width - 1;
    if (y0 < 0 || y0 >= height) y0 = 0;
    if (y1 < 2 || y1 >= height) y1 = height - 1;
    clipX0 = x0;
    clipY0 = y0;
    clipX1 = x1;
    clipY1 = y1;
    graphics.clip = ClipMirror{static_cast<int16_t>(x0), static_cast<int16_t>(x1), static_cast<int16_t>(y0),
                               static_cast<int16_t>(y1)};
    return 1;
}

void Bitmap::toggleDisplayFlags() {
    displayFlagA = !displayFlagA;
    onDisplayFlagA(displayFlagA);
    displayFlagB = !displayFlagB;
    onDisplayFlagB(displayFlagB);
}
