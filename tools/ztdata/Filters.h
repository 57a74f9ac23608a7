#pragma once
// One-pole filters: the gentle slopes that darken noise, the repeats of an
// echo and the tails of the reverb.

#include <cmath>

#include "Signal.h"

// Passes what lies below `cutoffHz`, falling 6 dB an octave above it.
class LowPass {
public:
    explicit LowPass(double cutoffHz) : keep_(static_cast<float>(std::exp(-2 * 3.14159265358979 * cutoffHz / MusicRate))) {}
    float operator()(float input) { return state_ = input + keep_ * (state_ - input); }

private:
    float keep_;
    float state_ = 0;
};

// Passes what lies above `cutoffHz`: the input less its low-passed self.
class HighPass {
public:
    explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
    float operator()(float input) { return input - low_(input); }

private:
    LowPass low_;
};
