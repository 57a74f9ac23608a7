#pragma once
// A view between two logic steps: the camera, the look and everything that
// moves placed a fraction of the way from the previous step's record to the
// latest one, with the pictures the steps chose. Nothing of the game is
// asked or changed; what jumped is shown where the latest step left it.

#include <cstdint>

#include "render/StepRecord.h"
#include "render/ViewRecord.h"
#include "world/World.h"

// The camera (its place, eye height and heading) and the look's horizon
// shift `fraction` of the way between the two records; the pitch figure
// that goes with the shift moves nothing on the screen.
Placement CameraBetween(const StepRecord& before, const StepRecord& after, int32_t fraction);
int16_t HorizonBetween(const StepRecord& before, const StepRecord& after, int32_t fraction);

// Builds the frame (FinishView draws it) `fraction` of the way from the
// previous record of `motion` to the latest. The world is only read: its
// maps tell which things still stand where an older record saw them.
void RenderInBetween(World& world, const MotionHistory& motion, int32_t fraction, ViewRecord& record);
