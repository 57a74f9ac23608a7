#pragma once
// The textures of the level geometry: wall sequences, floors, ceilings,
// steps, liquids and trigger floors, with the names the level files use.

#include "DataSet.h"

// Side of the square textures at quality 0 (quality 1 halves them).
constexpr int TextureSize = 128;

void AddSurfaces(DataSet& data);

// Sprite flag of the flowing liquid surfaces: scroll right, wrapping.
constexpr uint16_t FlowFlags = 0x400;
