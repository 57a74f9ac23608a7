#pragma once
// The faces of a cell, built from the heights of its neighbours: upper
// walls, the sides of a wall block, steps down, floor and ceiling, doors
// and panels.

#include "world/World.h"

// Builds the face list of every cell of the world.
void BuildCellFaces(World& world);
