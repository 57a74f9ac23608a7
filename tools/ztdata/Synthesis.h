#pragma once
// The pieces sounds are synthesised from: samples drawn from a function of
// time, envelopes, filtered noise and the scaling of a finished sound.

#include <cstdint>
#include <functional>
#include <vector>

#include "Rng.h"

constexpr float Pi = 3.14159265f;

// `seconds` of samples from a function of time t and a noise source.
std::vector<float> Synth(float seconds, uint64_t seed, const std::function<float(float t, Rng& noise)>& voice);

// Rises linearly to 1 over `attack` seconds, then falls linearly to 0 at `length`.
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

// The samples scaled so that their largest magnitude is `peak`.
std::vector<float> Normalised(std::vector<float> samples, float peak);
