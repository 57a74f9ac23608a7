#pragma once
// The cells the picture needs beyond those the game's sight lists. The
// sight's rays step a whole cell at a time, one degree apart, and leave the
// cells beside the camera out when they reach far: a floor, ceiling or wall
// they miss would be a hole in the picture. Here every edge between two
// columns of the view window casts an exact ray, which lists every cell it
// crosses up to the first opaque one; whatever a column shows lies between
// its two edges, in a cell one of them crosses.

#include "render/ViewState.h"
#include "render/VisibleCells.h"
#include "world/World.h"

// Appends the cells the column edges reach that are not listed yet.
void AddDrawnCells(VisibleCells& found, const World& world, const ViewState& view);
