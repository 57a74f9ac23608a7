#pragma once
// A palette: 256 triplets of red, green and blue. Stored palettes have
// 8-bit components; handed out by getPalette they have 6-bit ones.

#include <cstdint>

constexpr int PaletteColours = 256;
constexpr int PaletteSize = PaletteColours * 3;

void copyPalette(uint8_t* dst, const uint8_t* src);
