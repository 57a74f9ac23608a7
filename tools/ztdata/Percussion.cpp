/*
 * Percussion and ambience synthesised as Signals at MusicRate. Each sound is a sine whose pitch
 * and level follow functions of time, or seeded noise passed through filters, or the two mixed
 * together.
 */
#include "Percussion.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Rng.h"

namespace {

constexpr double Pi = 3.14159265358979;

double Time(size_t i) { return static_cast<double>(i) / MusicRate; }

// A sine whose frequency follows `hz` over time, at the level `level`.
template <typename Frequency, typename Level>
Signal Glide(double seconds, Frequency hz, Level level) {
    Signal out(SamplesIn(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(std::sin(phase) * level(Time(i)));
        // Phase is accumulated sample by sample rather than computed as 2 pi f t, so a changing
        // frequency never makes the waveform jump.
        phase += 2 * Pi * hz(Time(i)) / MusicRate;
    }
    return out;
}

// `seconds` of noise through `filter`, at the level `level`.
template <typename Filter, typename Level>
Signal Noise(double seconds, uint64_t seed, Filter filter, Level level) {
    Rng rng(seed);
    Signal out(SamplesIn(seconds));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(filter(rng.range(-1, 1)) * level(Time(i)));
    return out;
}

auto Decaying(double rate) {
    return [rate](double t) { return std::exp(-rate * t); };
}

}  // namespace

Signal Drum(double startHz, double endHz, double decay, uint64_t seed) {
    // The sound lasts until the level reaches exp(-7), under a thousandth; decay 14 gives half a
    // second.
    const double seconds = 7 / decay;
    // The pitch falls from startHz toward endHz with a 40 ms time constant.
    Signal drum = Glide(seconds, [=](double t) { return endHz + (startHz - endHz) * std::exp(-t * 25); }, Decaying(decay));
    LowPass stick(1500);
    MixInto(drum, Noise(0.05, seed, stick, Decaying(60)), 0, 0.6f);
    return drum;
}

Signal Snare(uint64_t seed) {
    LowPass top(6000);
    HighPass bottom(900);
    Signal snare = Noise(0.3, seed, [&](float x) { return top(bottom(x)); }, Decaying(16));
    MixInto(snare, Glide(0.2, [](double) { return 185.0; }, Decaying(25)), 0, 0.5f);
    return snare;
}

Signal Hat(uint64_t seed) {
    HighPass high(5000);
    return Noise(0.09, seed, high, Decaying(55));
}

Signal Wind(double seconds, uint64_t seed) {
    LowPass dark(220), darker(220);
    // Two low-passes in series cut the highs more steeply, and the gain of 4 makes up the level
    // they remove.
    return Noise(seconds, seed, [&](float x) { return 4 * darker(dark(x)); }, [seconds](double t) {
        // Two slow sines, with periods of 11 and 4.3 seconds, swing the level between 0.2 and 1.0.
        const double swell = 0.6 + 0.25 * std::sin(2 * Pi * t / 11.0) + 0.15 * std::sin(2 * Pi * t / 4.3);
        // The sound fades in and out over two seconds at each end, so a sound shorter than four
        // seconds never reaches full swell.
        return swell * std::min(1.0, std::min(t, seconds - t) / 2);
    });
}

Signal Drip(double hz) {
    // The pitch rises over 60 ms to 1.9 times hz and then holds; the 2 ms attack starts the sound
    // without a step.
    return Glide(0.25, [hz](double t) { return hz * (1 + 0.9 * std::min(1.0, t / 0.06)); }, [](double t) {
        return std::min(1.0, t / 0.002) * std::exp(-t * 28);
    });
}
