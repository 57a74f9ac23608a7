#pragma once
// Smooth motion: a frame drawn while the frame loop waits for the next
// logic step, `fraction` of the way from the step before the last one to
// the last one (see Interpolation.h). The view and the weapon's lifting
// are placed between the two steps; the status and the hurt overlay are
// painted as the last step left them. Nothing of the game changes.

#include <cstdint>

void DrawInBetweenFrame(int32_t fraction);
