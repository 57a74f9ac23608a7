#include "graphics/LightLevel.h"

#include <algorithm>

#include "world/LightTables.h"

namespace {

// The level of a depth between the light edge and the far limit, or
// `beyond` past the far limit. The division is unsigned.
int32_t LevelFromDepth(int32_t d, int32_t beyond) {
    const int32_t edge = light.LightEdge, step = light.LightStep;
    if (d <= edge) return 32;
    if (d >= edge + 32 * step) return beyond;
    return 31 - static_cast<int32_t>(static_cast<uint32_t>(d - edge) / static_cast<uint32_t>(step));
}

}  // namespace

int32_t WallLightLevel(int32_t d) { return LevelFromDepth(d, 0); }

int32_t FloorLightLevel(int32_t d) { return LevelFromDepth(d, 1); }

int32_t LightTableRow(int32_t d) { return std::min(std::max(0, d - light.LightEdge) / 256, 31); }
