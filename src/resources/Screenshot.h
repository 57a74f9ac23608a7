#pragma once
// Screenshots: the back buffer written as a numbered 24-bit BMP file under
// the screenshot prefix (base folder + "\BMP\ZT-"), numbered from 0 in
// every run.

#include <cstdint>

#include "shell/FrameHeader.h"

// Size of the file header, the info header and the colour table together:
// where the pixel rows of a screenshot start.
constexpr int32_t ScreenshotPixelOffset = 1078;

// Writes the frame whose info header and colour table are `dibHeader`;
// `pixels` is the back buffer's pixel base, rows display.pitchPixels apart.
void saveScreenshot(const FrameHeaderData& dibHeader, const uint16_t* pixels);

// One 16-bit pixel of the current pixel format as blue, green, red.
void ScreenshotPixel(uint16_t pixel, uint8_t* bgr);
