/*
 * Synthesises nine monster sounds, three per creature. Each one hands a length, a fixed seed and a
 * per-time function to Synth, then Add scales the result to Peak and stores it as a wave. Voices
 * come from Buzz, a sawtooth that keeps its phase between calls, fed through Throat, three
 * Resonators summed in parallel. The oscillators, filters and Rumbles are made outside each lambda
 * and captured by reference, so their state carries from one sample to the next.
 */
#include "MonsterSounds.h"

#include <algorithm>
#include <cmath>

#include "SoundParts.h"
#include "WaveFile.h"

namespace {

// The peak every sound is normalised to before it is stored.
constexpr float Peak = 0.7f;

// A buzzing voice source: a sawtooth whose pitch follows `pitch(t)`.
class Buzz {
public:
    float operator()(float frequency) {
        // Each call advances the phase by frequency / SampleRate of a cycle. Subtracting the floor
        // keeps the phase in 0..1, even for a negative frequency.
        phase_ += frequency / SampleRate;
        phase_ -= std::floor(phase_);
        // Maps the 0..1 phase onto a ramp from -1 to 1.
        return 2 * phase_ - 1;
    }

private:
    float phase_ = 0;
};

// A throat: the source through three formants of a vowel.
class Throat {
public:
    Throat(float f1, float f2, float f3) : one_(f1, 90), two_(f2, 120), three_(f3, 160) {}
    // All three formants filter the same source; the higher ones are weighted 0.6 and 0.3, so they
    // sound quieter.
    float operator()(float source) { return one_(source) * 1.0f + two_(source) * 0.6f + three_(source) * 0.3f; }

private:
    Resonator one_, two_, three_;
};

// The ghoul wakes: a low rattling growl that swells and dies away.
std::vector<float> Growl() {
    Buzz buzz;
    Throat throat(420, 900, 2300);
    Rumble breath(0.25f);
    return Synth(0.9f, 801, [&](float t, Rng& noise) {
        // The pitch centres on 68 Hz, swings 10 Hz at 2.5 Hz and jitters up to 6 Hz at random on
        // every sample.
        const float pitch = 68 + 10 * std::sin(2 * Pi * 2.5f * t) + 6 * noise.range(-1, 1);
        // The loudness pulses between 0.2 and 1.0, 13 times a second.
        const float rattle = 0.6f + 0.4f * std::sin(2 * Pi * 13 * t);
        const float voice = throat(buzz(pitch) + 0.6f * breath(noise));
        return voice * rattle * Envelope(t, 0.12f, 0.9f);
    });
}

// Claws raking: a snarl under three quick scratches of hissing noise.
std::vector<float> Rake() {
    Buzz buzz;
    Throat throat(650, 1100, 2600);
    Rumble low(0.08f);
    Resonator scratch(3200, 1800);
    return Synth(0.5f, 802, [&](float t, Rng& noise) {
        // White noise less the slow Rumble of the same generator.
        const float hiss = noise.range(-1, 1) - low(noise);
        float rakes = 0;
        for (int k = 0; k < 3; ++k) {
            // The scratches start at 0.06, 0.15 and 0.24 s. Each decays as exp(-28 s) after its
            // start and adds nothing before it.
            const float local = t - 0.06f - 0.09f * static_cast<float>(k);
            if (local > 0) rakes += std::exp(-local * 28);
        }
        // The snarl's pitch slides from 110 Hz down to 90 Hz over the 0.5 s.
        const float snarl = throat(buzz(110 - 40 * t)) * Envelope(t, 0.03f, 0.45f);
        return 3.0f * scratch(hiss) * rakes + 1.2f * snarl;
    });
}

// The ghoul dies: a falling groan choked by gurgling bubbles.
std::vector<float> Gurgle() {
    Buzz buzz;
    Throat throat(380, 800, 2200);
    Rumble wet(0.15f);
    return Synth(1.1f, 803, [&](float t, Rng& noise) {
        // The pitch decays from 105 Hz: at t = 1.1 s it is 105 * e^-0.99, about 39 Hz.
        const float pitch = 105 * std::exp(-t * 0.9f) + 5 * noise.range(-1, 1);
        float bubbles = 0;
        for (int k = 0; k < 9; ++k) {
            // The bubbles start 0.09 s apart from 0.15 s, with an extra 0, 0.02 or 0.04 s in turn:
            // bubble 4 starts at 0.15 + 0.36 + 0.02 = 0.53 s.
            const float start = 0.15f + 0.09f * static_cast<float>(k) + 0.02f * static_cast<float>(k % 3);
            if (t < start) continue;
            const float local = t - start;
            // Each bubble's base pitch is 180 to 360 Hz, set by k % 4. The factor (1 + 6 local)
            // makes it chirp upward as it decays at exp(-35 local).
            bubbles += std::sin(2 * Pi * (180 + 60 * static_cast<float>(k % 4)) * local * (1 + 6 * local)) * std::exp(-local * 35);
        }
        const float choke = 0.55f + 0.45f * std::sin(2 * Pi * 9 * t);
        return throat(buzz(pitch) + 0.4f * wet(noise)) * choke * Envelope(t, 0.05f, 1.1f) + 0.25f * bubbles * Envelope(t, 0.2f, 1.1f);
    });
}

// A murmured chant: three syllables on a low monotone, half whispered.
std::vector<float> Chant() {
    Buzz buzz;
    Throat oh(480, 850, 2500), ah(750, 1200, 2600);
    Rumble whisper(0.4f);
    const float notes[3] = {131, 147, 123};
    return Synth(1.2f, 804, [&](float t, Rng& noise) {
        // The clamp at 2 keeps `notes` in range up to t = 1.2 s, 0.4 s a syllable: t = 0.85 gives
        // syllable 2 at local 0.05.
        const int syllable = std::min(2, static_cast<int>(t / 0.4f));
        const float local = t - 0.4f * static_cast<float>(syllable);
        // Each syllable rises over its first 1/14 s and falls over its last 1/6 s.
        const float shape = std::min(1.0f, local * 14) * std::min(1.0f, (0.4f - local) * 6);
        const float source = 0.7f * buzz(notes[syllable] + 2 * std::sin(2 * Pi * 5 * t)) + 0.5f * whisper(noise);
        // Both throats filter every sample, so each keeps a continuous state, though only the
        // middle syllable uses "ah".
        const float vowelO = oh(source), vowelA = ah(source);
        return (syllable == 1 ? vowelA : vowelO) * shape;
    });
}

// Fire thrown: a rushing swell of noise, crackling.
std::vector<float> Whoosh() {
    Rumble air(0.12f), body(0.03f);
    return Synth(0.7f, 805, [&](float t, Rng& noise) {
        // The swell is 0 at the start and at 0.7 s. It peaks when (t / 0.7)^0.6 = 0.5, that is at
        // about 0.22 s.
        const float swell = std::sin(Pi * std::pow(t / 0.7f, 0.6f));
        // About 0.6% of samples get a random click of up to ±2.5.
        const float crackle = noise.uniform() < 0.006f ? noise.range(-1, 1) * 2.5f : 0;
        return (3.0f * air(noise) + 6.0f * body(noise)) * swell + crackle * swell * 0.6f;
    });
}

// The cultist's death cry: a high voice breaking downwards, trembling.
std::vector<float> Cry() {
    Buzz buzz;
    Throat ah(800, 1250, 2700);
    Rumble breath(0.3f);
    return Synth(0.9f, 806, [&](float t, Rng& noise) {
        // The pitch falls from 330 Hz to 195 Hz over 0.9 s, trembling ±12 Hz at 6.5 Hz.
        const float pitch = 330 - 150 * t + 12 * std::sin(2 * Pi * 6.5f * t);
        return ah(buzz(pitch) + 0.3f * breath(noise)) * Envelope(t, 0.03f, 0.9f);
    });
}

// Stone grinding on stone: uneven scraping over a low hum.
std::vector<float> Grind() {
    Rumble rumble(0.04f), scrape(0.5f), gate(0.002f);
    return Synth(1.0f, 807, [&](float t, Rng& noise) {
        // A gate between 0 and 1 whose rate wanders around 23 Hz chops up the scrape.
        const float judder = 0.5f + 0.5f * std::sin(2 * Pi * (23 + 9 * std::sin(2 * Pi * 1.3f * t)) * t);
        const float hum = 0.3f * std::sin(2 * Pi * 48 * t) * std::sin(2 * Pi * 6 * t);
        return (3.0f * rumble(noise) + 0.8f * scrape(noise) * judder + hum + 4.0f * gate(noise)) * Envelope(t, 0.08f, 1.0f);
    });
}

// A roar of flame: a deep growl inside a rushing, crackling fire.
std::vector<float> Roar() {
    Buzz buzz;
    Throat throat(300, 700, 1900);
    Rumble fire(0.1f), deep(0.02f);
    return Synth(1.1f, 808, [&](float t, Rng& noise) {
        // The swell reaches 1 at t = 1/6 s and falls to 0 at 1.1 s; the max keeps it from going
        // negative.
        const float swell = std::min(1.0f, t * 6) * std::max(0.0f, 1 - std::pow(t / 1.1f, 2.0f));
        const float growl = throat(buzz(55 + 8 * std::sin(2 * Pi * 3 * t) + 10 * noise.range(-1, 1)));
        const float crackle = noise.uniform() < 0.008f ? noise.range(-1, 1) * 2 : 0;
        return (1.3f * growl + 2.5f * fire(noise) + 5.0f * deep(noise) + 0.5f * crackle) * swell;
    });
}

// The gargoyle falls apart: stones knocking and sliding, thinning out.
std::vector<float> Crumble() {
    // A separate generator lays out the knocks before synthesis, so the per-sample noise does not
    // move them.
    Rng rocks(809);
    struct Knock {
        float start, pitch, weight;
    };
    std::vector<Knock> knocks;
    // The gap between knocks is 0.015 s plus up to 0.12 t, so they thin out: every 15 ms near the
    // start, up to about 0.12 s apart near t = 0.9. Their weight shrinks with 1.1 - t.
    for (float t = 0; t < 1.0f; t += 0.015f + 0.12f * t * rocks.uniform())
        knocks.push_back({t + rocks.range(0, 0.01f), rocks.range(70, 240), rocks.range(0.4f, 1.0f) * (1.1f - t)});
    Rumble slide(0.06f);
    return Synth(1.2f, 810, [&](float t, Rng& noise) {
        float sum = 0;
        // One grit value per sample is shared by every knock that sounds in it.
        const float grit = noise.range(-1, 1);
        for (const Knock& knock : knocks) {
            const float local = t - knock.start;
            // A knock sounds only during the 0.12 s after its start.
            if (local < 0 || local > 0.12f) continue;
            sum += knock.weight * (std::sin(2 * Pi * knock.pitch * local) * std::exp(-local * 40) + 0.6f * grit * std::exp(-local * 90));
        }
        return sum + 2.0f * slide(noise) * Envelope(t, 0.05f, 1.2f);
    });
}

void Add(DataSet& data, const std::string& name, const std::vector<float>& samples) {
    data.wave(name, WaveBytes(Normalised(samples, Peak), ""));
}

}  // namespace

void AddMonsterSounds(DataSet& data) {
    Add(data, "SND_GHOUL", Growl());
    Add(data, "SND_GHOUL_ATTACK", Rake());
    Add(data, "SND_GHOUL_DEATH", Gurgle());
    Add(data, "SND_CULTIST", Chant());
    Add(data, "SND_CULTIST_ATTACK", Whoosh());
    Add(data, "SND_CULTIST_DEATH", Cry());
    Add(data, "SND_GARGOYLE", Grind());
    Add(data, "SND_GARGOYLE_ATTACK", Roar());
    Add(data, "SND_GARGOYLE_DEATH", Crumble());
}
