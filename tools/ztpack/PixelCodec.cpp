/*
 * Converts between 8-bit RGBA and 5-6-5 words.
 */
#include "PixelCodec.h"

uint16_t EncodePixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    if (alpha < 128) return 0;
    auto pixel = static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
    // Very dark colours shift to 0, e.g. (5, 3, 7) gives 0, so they become 1.
    return pixel == 0 ? 1 : pixel;
}

void DecodePixel(uint16_t pixel, bool keyed, uint8_t* rgba) {
    const int red = pixel >> 11, green = (pixel >> 5) & 0x3F, blue = pixel & 0x1F;
    // Repeating the top bits in the low bits maps 31 to 255 and keeps 0 at 0.
    rgba[0] = static_cast<uint8_t>(red << 3 | red >> 2);
    rgba[1] = static_cast<uint8_t>(green << 2 | green >> 4);
    rgba[2] = static_cast<uint8_t>(blue << 3 | blue >> 2);
    rgba[3] = keyed && pixel == 0 ? 0 : 255;
}
