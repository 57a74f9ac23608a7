#pragma once
// Movers against the map: whether a square footprint may stand at a point,
// and where a blocked step ends when it slides along the walls.

#include <cstdint>

#include "objects/Placement.h"
#include "world/World.h"

constexpr int32_t RadiusLimit = 255;

// The highest floor elevation under the four corners of the footprint.
int16_t FloorUnder(const World& world, int32_t x, int32_t z, int32_t r);

// 1 when at all four corners the moving-map and thing-map objects let the
// mover pass and the floor lets it stand; `reach` is the height allowance.
int32_t CanStand(const World& world, int32_t x, int32_t z, int32_t r, int32_t y, int32_t reach);

// Moves from (x, z) toward the target, sliding along what blocks it; the
// new position is written back into x and z.
void SlideMove(const World& world, int32_t& x, int32_t& z, int32_t targetX, int32_t targetZ, int32_t y, int32_t reach,
               int32_t r);

// Moves the placement by its step along its heading (or at right angles to
// it when sideways is non-zero) through SlideMove.
void StepMove(const World& world, Placement& placement, int32_t sideways, int32_t reach);
