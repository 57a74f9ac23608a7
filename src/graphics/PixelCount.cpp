#include "graphics/PixelCount.h"

thread_local int64_t pixelsWritten = 0;
