#pragma once
// Pixels between 8-bit RGBA pictures and the library's 5-6-5 words.

#include <cstdint>

// Alpha below 128 is transparent (0); an opaque colour that would be 0 is
// the darkest non-zero word (blue 1), so that it stays visible in keyed
// pictures and after conversion to 5-5-5.
uint16_t EncodePixel(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

// Each field shifted to 8 bits with its top bits repeated; a keyed
// picture's 0 becomes transparent.
void DecodePixel(uint16_t pixel, bool keyed, uint8_t* rgba);
