#pragma once
// The logic runs one step per 55 ms tick: a frame waits for the next tick
// unless drawing is being skipped, and at most two steps in a row go
// undrawn when the machine falls behind.

// Waits for the tick and updates the skip counter; the frame is drawn when
// the counter is then 0. With smooth motion, the frames between the steps
// are drawn during the wait.
void PaceFrame();

