#pragma once
// A stone room around the music: parallel feedback combs, each darkened in
// its loop, then two all-pass diffusers, the classic reverberator shape.

#include "Signal.h"

struct Room {
    double size;     // 0..1: how long the tail rings (the combs' feedback)
    double damping;  // 0..1: how fast its highs die
    double wet;      // the level of the reverberation added to the dry sound
};

// Adds the room's reverberation to `signal`, lengthening it by `tailSeconds`
// so that the last notes ring out.
void AddReverb(Signal& signal, const Room& room, double tailSeconds);
