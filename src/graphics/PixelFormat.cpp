/*
 * Holds the current pixel format and the standard colour table, and turns 24-bit colours into
 * 16-bit pixels in that format. rgb16 reads pixelFormat on every call, so ComputeStandardColours
 * must run again after the format changes.
 */
#include "graphics/PixelFormat.h"

int pixelFormat = PixelFormat565;
StandardColourSet StandardColours{};

uint16_t rgb16(uint32_t colour) {
    uint32_t r = (colour >> 19) & 0x1F;
    uint32_t b = (colour >> 3) & 0x1F;
    if (pixelFormat == PixelFormat555) {
        uint32_t g = (colour >> 11) & 0x1F;
        return static_cast<uint16_t>((r << 10) | (g << 5) | b);
    }
    // 5-6-5 keeps green's top six bits: 0xFF8000 gives r 31, g 32, b 0, so 0xFC00.
    uint32_t g = (colour >> 10) & 0x3F;
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

void ComputeStandardColours() {
    static constexpr uint32_t Source[16] = {
        0x000000, 0x0000C0, 0x00C000, 0x00C0C0, 0xC00000, 0xC000C0, 0xC04000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    StandardColourSet& s = StandardColours;
    for (int i = 0; i < 16; ++i) s.colour[i] = rgb16(Source[i]);
    s.black = s.colour[0];
    s.white = s.colour[15];
    s.grey = s.colour[8];
    s.red = s.colour[4];
    s.green = s.colour[2];
    s.blue = s.colour[1];
    s.olive = rgb16(0x808000);
    s.brightRed = s.colour[12];
    s.brightGreen = s.colour[10];
    s.brightBlue = s.colour[9];
    s.yellow = s.colour[14];
}
