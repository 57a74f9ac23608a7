#pragma once
// The cells the picture needs beyond those the game's sight lists. The
// sight's rays step a whole cell at a time, one degree apart, and leave the
// cells beside the camera out when they reach far: a floor, ceiling or wall
// they miss would be a hole in the picture. Here exact rays along the
// edges between columns of the view window list every cell they cross up
// to the first one that hides what lies behind. Between two rays, the
// cells are either those both cross, or, where the two stop on one wall,
// those of the triangle the camera and the two stops make; elsewhere a ray
// between them is cast, down to every column edge.

#include "render/ViewState.h"
#include "render/VisibleCells.h"
#include "world/World.h"

// Appends the cells the column edges reach that are not listed yet.
void AddDrawnCells(VisibleCells& found, const World& world, const ViewState& view);
