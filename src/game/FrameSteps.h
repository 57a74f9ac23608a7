#pragma once
// What the play frame and the test frame share: the logic step and the
// view's preparation, each timed, and the view drawn and timed.

#include <cstdint>

struct FrameTimes {
    uint32_t actions;
    uint32_t viewPreparation;
};

// The frame is drawn (no step is being skipped).
bool Drawn();
// One scheduler step, then the camera taken from the player and the view
// prepared.
FrameTimes StepAndPrepareView();
// The prepared view drawn (or released when the frame is skipped); on a
// drawn frame its time becomes the view drawing figure.
void DrawTimedView();
