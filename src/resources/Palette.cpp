/*
 * Copies a palette's 768 bytes from one buffer to another.
 */
#include "resources/Palette.h"

#include <cstring>

void copyPalette(uint8_t* dst, const uint8_t* src) { std::memcpy(dst, src, PaletteSize); }
