#pragma once
// The colours of the three keys (yellow, blue, green: key bits 1, 2 and 4),
// the same on the map's doors and on the status's keys.

#include <cstdint>

#include "graphics/PixelFormat.h"

constexpr int32_t KeyKinds = 3;

// The colour of key `index` (0 yellow, 1 blue, 2 green) in the current format.
inline uint16_t KeyColour(int32_t index) {
    constexpr uint32_t Rgb[KeyKinds] = {0xFFE000, 0x3C78FF, 0x30D040};
    return rgb16(Rgb[index]);
}
