#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FadeInSeconds = 0.01;
// The end is where the sound last reaches 60 dB below the track's peak.
constexpr float SilenceBelowPeak = 1e-3f;
// The loudness of every track: the root mean square of its samples.
constexpr double TargetRms = 0.13;
// Peaks above the knee are bent smoothly toward the ceiling.
constexpr float Knee = 0.5f;

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::fabs(sample));
    return peak;
}

void TrimSilence(Signal& signal) {
    const float threshold = Peak(signal) * SilenceBelowPeak;
    while (!signal.empty() && std::fabs(signal.back()) <= threshold) signal.pop_back();
}

void Fade(Signal& signal, double fadeSeconds) {
    const size_t in = std::min(signal.size(), SamplesIn(FadeInSeconds));
    const size_t out = std::min(signal.size(), SamplesIn(fadeSeconds));
    for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(out);
        signal[signal.size() - 1 - i] *= left * left;
    }
}

double Rms(const Signal& signal) {
    double sum = 0;
    for (float sample : signal) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

// Straight below the knee; above it a tanh curve, as steep at the knee as
// the straight line, that never reaches the ceiling.
float Limit(float sample) {
    const float size = std::fabs(sample);
    if (size <= Knee) return sample;
    const float room = MasterCeiling - Knee;
    return std::copysign(Knee + room * std::tanh((size - Knee) / room), sample);
}

}  // namespace

void Master(Signal& signal, double fadeSeconds) {
    TrimSilence(signal);
    if (signal.empty()) return;
    Fade(signal, fadeSeconds);
    const float gain = static_cast<float>(TargetRms / Rms(signal));
    for (float& sample : signal) sample = Limit(sample * gain);
}
