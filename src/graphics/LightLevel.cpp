/*
 * Light-table row: 256 depth units per row beyond the edge, clamped to 0..31.
 */
#include "graphics/LightLevel.h"

#include <algorithm>

int32_t LightTableRow(int32_t d) { return std::min(std::max(0, d - light.LightEdge) / 256, 31); }
