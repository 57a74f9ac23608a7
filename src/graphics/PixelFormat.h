#pragma once
// Screen pixels are 16-bit words in one of two layouts, chosen by the
// display when it sets the mode: 1 = 5-5-5, 2 = 5-6-5.

#include <cstdint>

constexpr int PixelFormat555 = 1;
constexpr int PixelFormat565 = 2;

extern int pixelFormat;

// A 24-bit colour (red in bits 23..16) in the current pixel format.
uint16_t rgb16(uint32_t colour);

// The sixteen standard colours and the named ones, in the current format;
// recomputed by ComputeStandardColours whenever the display sets its mode.
struct StandardColourSet {
    uint16_t colour[16];
    uint16_t black, white, grey, red, green, blue, olive, brightRed, brightGreen, brightBlue, yellow;
};

extern StandardColourSet StandardColours;

void ComputeStandardColours();
