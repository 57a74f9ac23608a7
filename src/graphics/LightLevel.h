#pragma once
// How bright a surface is at depth d, from the level's light distances:
// fully lit (32) up to LightEdge, one level darker every LightStep beyond.
// Every wall column and floor row asks, so the levels are inline.

#include <cstdint>

#include "world/LightTables.h"

namespace lightlevel {

// The level of a depth between the light edge and the far limit, or
// `beyond` past the far limit. The division is unsigned.
inline int32_t FromDepth(int32_t d, int32_t beyond) {
    const int32_t edge = light.LightEdge, step = light.LightStep;
    if (d <= edge) return 32;
    if (d >= edge + 32 * step) return beyond;
    return 31 - static_cast<int32_t>(static_cast<uint32_t>(d - edge) / static_cast<uint32_t>(step));
}

}  // namespace lightlevel

// Walls and sprites: 0 at or beyond the far limit.
inline int32_t WallLightLevel(int32_t d) { return lightlevel::FromDepth(d, 0); }
// Floors and ceilings: as walls, but 1 at or beyond the far limit.
inline int32_t FloorLightLevel(int32_t d) { return lightlevel::FromDepth(d, 1); }
// The light-table row (0..31) of the table-lit fill.
int32_t LightTableRow(int32_t d);
