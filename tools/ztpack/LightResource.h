#pragma once
// The light resource of a palette: shade table (32 rows of 256 palette
// indices fading towards a fog colour), pixel table (32 rows of 256 5-5-5
// pixels) and blend table (256 x 256 indices of 30 % of one colour over
// 70 % of another).

#include <cstdint>

#include "resources/StoredResources.h"

constexpr int32_t LightShadeSize = 8192;
constexpr int32_t LightPixelSize = 16384;
constexpr int32_t LightBlendSize = 65536;
constexpr int32_t LightResourceSize = LightShadeSize + LightPixelSize + LightBlendSize;

struct FogColour {
    uint8_t red = 0, green = 0, blue = 0;  // 8-bit components
};

// palette8: 768 bytes of 8-bit components, as stored in a library.
Bytes BuildLightResource(const uint8_t* palette8, FogColour fog, int32_t strength);
