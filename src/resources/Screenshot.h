#pragma once
// Screenshots: the back buffer written as a numbered 24-bit BMP file under
// the screenshot prefix (base folder + "\BMP\ZT-"), numbered on from the
// highest number already in the folder (from 0 in an empty one), so that
// no earlier screenshot is overwritten.

#include <cstdint>
#include <string>

#include "shell/FrameHeader.h"

// Size of the file header, the info header and the colour table together:
// where the pixel rows of a screenshot start.
constexpr int32_t ScreenshotPixelOffset = 1078;

// Writes the frame whose info header and colour table are `dibHeader`;
// `pixels` is the back buffer's pixel base, rows display.pitchPixels apart.
// The game path of the file written; a file that cannot be written raises
// the stream's error.
std::string saveScreenshot(const FrameHeaderData& dibHeader, const uint16_t* pixels);

// One 16-bit pixel of the current pixel format as blue, green, red.
void ScreenshotPixel(uint16_t pixel, uint8_t* bgr);
