#pragma once
// The view of one frame: RenderView finds the visible cells, projects their
// faces into the ordering tree, makes the sprites and decides what nearer
// walls hide; FinishView draws it all far to near and releases the frame.

#include <cstdint>

#include "objects/Placement.h"
#include "render/ViewRecord.h"
#include "world/World.h"

// Builds the frame seen from the placement (a copy of the player's); the
// sprites it makes are also noted in render.madeSprites.
void RenderView(World& world, const Placement& placement, ViewRecord& record);

// The part every view shares: the visible cells, the record and the camera
// with the look's horizon shift, an empty sprite list and the cell faces
// projected into a fresh tree.
void StartView(World& world, const Placement& placement, ViewRecord& record, int16_t horizonShift);

// Draws the frame unless `skip` is non-zero or the map view flag is set,
// then releases it.
void FinishView(World& world, int32_t skip);

// Ends the map view: clears the flag, the view window (colour 0) and the
// depth buffer.
void LeaveMapView(World& world);
// The same without clearing the window, for frames that paint all of it.
void EndMapView(World& world);
