#pragma once
// How bright a surface is at depth d, from the level's light distances:
// fully lit (32) up to LightEdge, one level darker every LightStep beyond.

#include <cstdint>

// Walls and sprites: 0 at or beyond the far limit.
int32_t WallLightLevel(int32_t d);
// Floors and ceilings: as walls, but 1 at or beyond the far limit.
int32_t FloorLightLevel(int32_t d);
// The light-table row (0..31) of the table-lit fill.
int32_t LightTableRow(int32_t d);
