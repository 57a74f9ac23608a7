#include "WeaponSounds.h"

#include <cmath>

#include "SoundParts.h"
#include "WaveFile.h"

namespace {

// Noise through a band: the difference of two low-passed streams keeps
// what lies between their corner frequencies.
class Band {
public:
    Band(float low, float high) : wide_(high), narrow_(low) {}
    float operator()(Rng& noise) {
        const float sample = noise.range(-1, 1);
        return wide_.follow(sample) - narrow_.follow(sample);
    }

private:
    struct Follower {
        explicit Follower(float smoothing) : smoothing(smoothing) {}
        float follow(float sample) { return value += (sample - value) * smoothing; }
        float smoothing;
        float value = 0;
    };
    Follower wide_, narrow_;
};

// A burst of noise for a click or crack, `length` seconds, starting at `start`.
float Crack(float t, float start, float length, Rng& noise) {
    const float local = t - start;
    return local >= 0 && local < length ? noise.range(-1, 1) * (1 - local / length) : 0;
}

// A decaying sine, starting at `start`.
float Knock(float t, float start, float frequency, float decay) {
    const float local = t - start;
    return local >= 0 ? std::sin(2 * Pi * frequency * local) * std::exp(-local * decay) : 0;
}

// The pole axe cutting the air: band noise swelling and falling away.
std::vector<float> Swoosh() {
    Band air(0.04f, 0.35f);
    return Synth(0.38f, 1001, [&](float t, Rng& noise) {
        const float swell = std::sin(Pi * std::pow(t / 0.38f, 0.7f));
        return air(noise) * swell * swell;
    });
}

// The crossbow's release: the latch's click, the string's twang and the stock's knock.
std::vector<float> Twang() {
    return Synth(0.45f, 1002, [](float t, Rng& noise) {
        const float pitch = 150 - 30 * t;
        float string = 0;
        for (int k = 1; k <= 4; ++k)
            string += std::sin(2 * Pi * pitch * static_cast<float>(k) * t) * std::exp(-t * (7 + 5 * static_cast<float>(k))) / static_cast<float>(k);
        return 0.6f * Crack(t, 0, 0.006f, noise) + string + 0.4f * Knock(t, 0, 95, 30);
    });
}

// The blunderbuss: the flint's click, then the charge's crack and roar.
std::vector<float> Boom() {
    Rumble roar(0.03f);
    return Synth(0.9f, 1003, [&](float t, Rng& noise) {
        const float fired = t - 0.03f;
        if (fired < 0) return 0.3f * Crack(t, 0, 0.004f, noise);
        const float thump = std::sin(2 * Pi * (70 - 30 * fired) * fired) * std::exp(-fired * 5);
        return 0.5f * Crack(t, 0.03f, 0.05f, noise) + 7 * roar(noise) * std::exp(-fired * 3.5f) + thump;
    });
}

// The repeater: its lever's two quick clacks.
std::vector<float> Clack() {
    return Synth(0.2f, 1004, [](float t, Rng& noise) {
        float sum = 0;
        for (float start : {0.0f, 0.07f})
            sum += Crack(t, start, 0.008f, noise) + 0.6f * Knock(t, start, 1150, 70) + 0.5f * Knock(t, start, 320, 45);
        return sum;
    });
}

// The staff: air drawn in and rising, shimmering tones.
std::vector<float> Cast() {
    Band air(0.02f, 0.2f);
    float phase = 0;
    return Synth(0.8f, 1005, [&](float t, Rng& noise) {
        phase += 2 * Pi * (260 + 700 * t * t) / SampleRate;
        const float shimmer = std::sin(phase) + 0.6f * std::sin(1.5f * phase) + 0.4f * std::sin(2.01f * phase);
        const float swell = std::sin(Pi * t / 0.8f);
        return (air(noise) * 1.5f + 0.35f * shimmer * (0.7f + 0.3f * std::sin(2 * Pi * 14 * t))) * swell;
    });
}

// A blow landing: a dull low thump.
std::vector<float> Thud() {
    Rumble body(0.03f);
    return Synth(0.22f, 1006, [&](float t, Rng& noise) {
        return std::sin(2 * Pi * (90 - 120 * t) * t) * std::exp(-t * 18) + 3 * body(noise) * std::exp(-t * 25);
    });
}

// A bolt sinking into wood or mortar: a click and a hollow knock.
std::vector<float> Thunk() {
    return Synth(0.25f, 1007, [](float t, Rng& noise) {
        return 0.5f * Crack(t, 0, 0.005f, noise) + Knock(t, 0, 210, 24) + 0.4f * Knock(t, 0, 430, 40);
    });
}

// Lead off stone: a sharp crack and a falling whine.
std::vector<float> Ricochet() {
    float phase = 0;
    return Synth(0.5f, 1008, [&](float t, Rng& noise) {
        phase += 2 * Pi * (2600 - 3000 * t) / SampleRate;
        return Crack(t, 0, 0.03f, noise) + 0.45f * std::sin(phase) * Envelope(t, 0.03f, 0.5f);
    });
}

// The ember bursting: a rush of air and a falling, ringing chord.
std::vector<float> MagicBurst() {
    Band air(0.05f, 0.5f);
    return Synth(0.6f, 1009, [&](float t, Rng& noise) {
        float chord = 0;
        for (float note : {880.0f, 1320.0f, 1760.0f}) chord += std::sin(2 * Pi * note * (1 - 0.25f * t) * t);
        return 1.5f * air(noise) * std::exp(-t * 9) + 0.3f * chord * std::exp(-t * 6);
    });
}

// A firebolt bursting: a roar with crackling embers.
std::vector<float> FireBurst() {
    Rumble roar(0.08f);
    return Synth(0.65f, 1010, [&](float t, Rng& noise) {
        const float crackle = noise.uniform() < 0.003f ? noise.range(-1, 1) : 0;
        return 5 * roar(noise) * std::exp(-t * 4) + crackle * std::exp(-t * 2) + 0.5f * Knock(t, 0, 65, 12);
    });
}

// The gargoyle's spit sizzling out on the stones.
std::vector<float> Sizzle() {
    Rumble low(0.2f);
    return Synth(0.55f, 1011, [&](float t, Rng& noise) {
        const float hiss = noise.range(-1, 1) - low(noise);
        const float flutter = 0.6f + 0.4f * std::sin(2 * Pi * 31 * t + 3 * std::sin(2 * Pi * 7 * t));
        return hiss * flutter * Envelope(t, 0.01f, 0.55f) + 0.4f * Knock(t, 0, 140, 30);
    });
}

}  // namespace

void AddWeaponSounds(DataSet& data) {
    const auto add = [&data](const std::string& name, const std::vector<float>& samples, float peak) {
        data.wave(name, WaveBytes(Normalised(samples, peak), ""));
    };
    add("SND_POLEAXE", Swoosh(), 0.7f);
    add("SND_CROSSBOW", Twang(), 0.7f);
    add("SND_BLUNDERBUSS", Boom(), 0.8f);
    add("SND_REPEATER", Clack(), 0.65f);
    add("SND_STAFF", Cast(), 0.7f);
    add("SND_BLOW", Thud(), 0.7f);
    add("SND_BOLT_HIT", Thunk(), 0.65f);
    add("SND_SHOT_HIT", Ricochet(), 0.7f);
    add("SND_EMBER_HIT", MagicBurst(), 0.7f);
    add("SND_FIREBOLT_HIT", FireBurst(), 0.75f);
    add("SND_SPIT_HIT", Sizzle(), 0.65f);
}
