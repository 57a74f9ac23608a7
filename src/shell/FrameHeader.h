#pragma once
// The picture header the display keeps for screenshots: the size of the
// frame, 24 bits per pixel, and a 256-entry colour table (blue, green,
// red, 0) filled by the display's palette operation.

#include <cstdint>

struct FrameHeaderData {
    int32_t width = 320;
    int32_t height = -200;  // negative: top-down
    uint16_t planes = 1;
    uint16_t bitCount = 24;
    uint8_t colourTable[256 * 4] = {};

    void reset() { *this = FrameHeaderData{}; }
};

extern FrameHeaderData FrameHeader;
