#pragma once
// The view of one frame: RenderView finds the visible cells, projects their
// faces into the ordering tree, makes the sprites and decides what nearer
// walls hide; FinishView draws it all far to near and releases the frame.

#include <cstdint>

#include "objects/Placement.h"
#include "render/ViewRecord.h"
#include "world/World.h"

// Builds the frame seen from the placement (a copy of the player's).
void RenderView(World& world, const Placement& placement, ViewRecord& record);

// Draws the frame unless `skip` is non-zero or the map view flag is set,
// then releases it.
void FinishView(World& world, int32_t skip);

// Ends the map view: clears the flag, the view window (colour 0) and the
// depth buffer.
void LeaveMapView(World& world);
