/*
 * Draws samples from a function of time and a seeded Rng, and shapes them with a linear
 * attack-and-decay envelope. It also rescales a finished sound so that its largest magnitude meets
 * a peak.
 */
#include "Synthesis.h"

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
    // Past length the falling line would go negative, so the max holds it at 0.
    if (t < attack) return t / attack;
    return std::max(0.0f, 1 - (t - attack) / (length - attack));
}

std::vector<float> Normalised(std::vector<float> samples, float peak) {
    float largest = 0;
    for (float sample : samples) largest = std::max(largest, std::abs(sample));
    if (largest > 0)
        for (float& sample : samples) sample *= peak / largest;
    return samples;
}
