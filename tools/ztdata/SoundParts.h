#pragma once
// What the synthesised sounds share: samples from a function of time, an
// attack-and-decay envelope, low-passed noise and a resonator for vowels.

#include <cstdint>
#include <functional>
#include <vector>

#include "Rng.h"

constexpr float Pi = 3.14159265f;

// `seconds` of samples from a function of time t and a noise source.
std::vector<float> Synth(float seconds, uint64_t seed, const std::function<float(float t, Rng& noise)>& voice);

// Rises over `attack` seconds, then falls to 0 at `length`.
float Envelope(float t, float attack, float length);

// A low-passed noise value: the running average keeps only the rumble.
class Rumble {
public:
    explicit Rumble(float smoothing) : smoothing_(smoothing) {}
    float operator()(Rng& noise) { return value_ += (noise.range(-1, 1) - value_) * smoothing_; }

private:
    float smoothing_;
    float value_ = 0;
};

// A two-pole resonator around `frequency` Hz, `width` Hz wide: a formant
// of a voice, or noise narrowed to a band.
class Resonator {
public:
    Resonator(float frequency, float width);
    float operator()(float input);

private:
    float a1_, a2_, gain_;
    float y1_ = 0, y2_ = 0;
};

// The samples scaled so that the loudest is `peak`.
std::vector<float> Normalised(std::vector<float> samples, float peak);
