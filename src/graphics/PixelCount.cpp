/*
 * Defines the pixel counter that the fills add to, starting at zero.
 */
#include "graphics/PixelCount.h"

int64_t pixelsWritten = 0;
