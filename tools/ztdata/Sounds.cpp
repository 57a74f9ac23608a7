/*
 * Each effect is a lambda over time and noise that Synth samples with a fixed seed. AddSounds
 * wraps every result with WaveBytes and stores it under its name in the DataSet. Some lambdas keep
 * a Rumble or a phase by reference and advance it on every call. Those lambdas rely on Synth
 * calling them once per sample, in order.
 */
#include "Sounds.h"

#include <cmath>

#include "SoundParts.h"
#include "WaveFile.h"

namespace {


std::vector<float> Door() {
    Rumble rumble(0.05f);
    return Synth(0.6f, 601, [&](float t, Rng& noise) {
        const float grind = rumble(noise) * 3.0f + 0.25f * std::sin(2 * Pi * 55 * t) * std::sin(2 * Pi * 7 * t);
        // The two min terms ramp the sound in and out over 1/40 s, so neither end of the 0.6 s
        // sample starts abruptly.
        return 0.6f * grind * std::min(1.0f, t * 40) * std::min(1.0f, (0.6f - t) * 40);
    });
}

// Rising bell notes, one after another.
std::vector<float> Chime(const std::vector<float>& notes, float step) {
    // The length is one step per note plus 0.25 s for the last note to ring. The notes start in
    // order, so the loop stops at the first one not yet begun. Each note adds a decaying tone and
    // a faster-fading partial just above its octave.
    return Synth(step * static_cast<float>(notes.size()) + 0.25f, 602, [&](float t, Rng&) {
        float sum = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            const float start = step * static_cast<float>(k);
            if (t < start) break;
            const float local = t - start;
            sum += std::sin(2 * Pi * notes[k] * local) * std::exp(-local * 9) * 0.4f;
            sum += std::sin(2 * Pi * notes[k] * 2.01f * local) * std::exp(-local * 14) * 0.15f;
        }
        return sum;
    });
}

std::vector<float> Voice(float seconds, float from, float to, uint64_t seed) {
    float phase = 0;
    Rumble breath(0.3f);
    return Synth(seconds, seed, [&, seconds](float t, Rng& noise) {
        const float frequency = from + (to - from) * t / seconds;
        // The phase is accumulated per sample rather than computed as frequency times t, which
        // keeps the glide from `from` to `to` continuous.
        phase += 2 * Pi * frequency / SampleRate;
        const float tone = std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase);
        return 0.35f * Envelope(t, 0.02f, seconds) * (tone + 0.8f * breath(noise));
    });
}

std::vector<float> Bubbles() {
    return Synth(0.8f, 604, [](float t, Rng&) {
        float sum = 0;
        for (int k = 0; k < 6; ++k) {
            // There are six pops about 0.12 s apart, the odd ones 0.03 s late. Each pop chirps
            // upward as local grows and dies away within tens of milliseconds.
            const float start = 0.12f * static_cast<float>(k) + 0.03f * static_cast<float>(k % 2);
            if (t < start) continue;
            const float local = t - start;
            sum += std::sin(2 * Pi * (300 + 80 * static_cast<float>(k % 3)) * local * (1 + 4 * local)) * std::exp(-local * 30);
        }
        return 0.45f * sum;
    });
}

std::vector<float> Click() {
    Rumble thud(0.02f);
    return Synth(0.35f, 605, [&](float t, Rng& noise) {
        // A 10 ms noise burst fades to zero over a low rumble and a 70 Hz thump, both decaying.
        const float click = t < 0.01f ? noise.range(-1, 1) * (1 - t / 0.01f) : 0;
        return 0.7f * click + 2.5f * thud(noise) * std::exp(-t * 10) + 0.3f * std::sin(2 * Pi * 70 * t) * std::exp(-t * 12);
    });
}

std::vector<float> Whoosh() {
    Rumble air(0.1f);
    return Synth(1.0f, 606, [&](float t, Rng& noise) {
        return 1.8f * air(noise) * std::sin(Pi * t) + 0.2f * std::sin(2 * Pi * (200 + 600 * t) * t) * std::sin(Pi * t);
    });
}

}  // namespace

void AddSounds(DataSet& data) {
    data.wave("SND_DOOR", WaveBytes(Door(), "Grimveil door"));
    data.wave("SND_PICKUP", WaveBytes(Chime({660, 990}, 0.08f), ""));
    data.wave("SND_KEY", WaveBytes(Chime({1320, 1760, 1320, 1980}, 0.06f), "Grimveil key"));
    data.wave("SND_TREASURE", WaveBytes(Chime({523, 659, 784, 1046}, 0.07f), ""));
    data.wave("SND_HURT", WaveBytes(Voice(0.3f, 220, 140, 607), ""));
    data.wave("SND_DEATH", WaveBytes(Voice(1.2f, 200, 60, 608), "Grimveil death"));
    data.wave("SND_LIQUID", WaveBytes(Bubbles(), ""));
    data.wave("SND_TRIGGER", WaveBytes(Click(), "Grimveil trigger"));
    data.wave("SND_TELEPORT", WaveBytes(Whoosh(), ""));
    data.wave("SND_MENU", WaveBytes(Chime({880}, 0.05f), ""));
}
