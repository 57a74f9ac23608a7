/*
 * Draws samples from a per-sample function of time and seeded noise, and shapes them with a linear
 * envelope. It also filters them through a two-pole resonator and rescales the result to a chosen
 * peak.
 */
#include "SoundParts.h"

#include <algorithm>
#include <cmath>

#include "WaveFile.h"

std::vector<float> Synth(float seconds, uint64_t seed, const std::function<float(float t, Rng& noise)>& voice) {
    Rng noise(seed);
    std::vector<float> samples(static_cast<size_t>(seconds * SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = voice(static_cast<float>(i) / SampleRate, noise);
    return samples;
}

float Envelope(float t, float attack, float length) {
    if (t < attack) return t / attack;
    return std::max(0.0f, 1 - (t - attack) / (length - attack));
}

Resonator::Resonator(float frequency, float width) {
    // r below 1 sets how fast the ringing dies, and a wider band dies faster. a1 and a2 place the
    // poles at the centre frequency; y1_ and y2_ carry the last two outputs between calls.
    const float r = std::exp(-Pi * width / SampleRate);
    a1_ = 2 * r * std::cos(2 * Pi * frequency / SampleRate);
    a2_ = -r * r;
    gain_ = 1 - r;
}

float Resonator::operator()(float input) {
    const float y = gain_ * input + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

std::vector<float> Normalised(std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    if (loudest > 0)
        for (float& sample : samples) sample *= peak / loudest;
    return samples;
}
