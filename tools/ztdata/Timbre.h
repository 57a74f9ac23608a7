#pragma once
// The sound of an instrument as a sum of sines, each a multiple of the
// note's frequency with its own level and decay, so that every note is
// band-limited by construction: sines too high for the sample rate are left
// out rather than folded back as aliases.

#include <vector>

#include "Signal.h"

struct Sine {
    double ratio;       // of the note's frequency
    double amplitude;
    double decay = 0;   // per second: the sine fades as exp(-decay t)
};

struct Timbre {
    std::vector<Sine> sines;
    double attack = 0.01;   // seconds up to full level
    double release = 0.2;   // seconds of fading after the note is let go
    // One voice for each detuning in cents, summed: a chorus when several.
    std::vector<double> detuneCents{0};
    // A weight by absolute frequency (vowel formants, a dark body); none
    // when null.
    double (*colour)(double hz) = nullptr;
};

// A note of `hz` held for `seconds`, followed by the timbre's release.
Signal RenderNote(const Timbre& timbre, double hz, double seconds);
