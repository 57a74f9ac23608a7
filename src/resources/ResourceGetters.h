#pragma once
// Ready-to-use objects from the open resource library, built once per
// cache lifetime and converted to the display's pixel layout on load.

#include <cstdint>

#include "resources/Flic.h"
#include "resources/Sprite.h"

// The palette's 768 bytes, shifted from 8-bit to 6-bit components in the
// cache on every call. An entry shorter than a palette is refused (15).
uint8_t* getPalette(const char* name);
Sprite* getSprite(const char* name);
Flic* getFlic(const char* name);
