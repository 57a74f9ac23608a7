#pragma once
// Fire, smoke and flying bits, for muzzle flashes, magic glows, flights and
// hit bursts. Keyed pictures have no half-transparent pixels, so a glow is
// drawn as solid tongues and bands of colour from a bright core outward,
// and a fading burst as fewer, darker and more scattered bits.

#include <cstdint>

#include "Solids.h"

// Three colours from the edge of a flame to its core.
struct FireColours {
    Rgb outer, middle, core;
};

namespace fire {
constexpr FireColours Orange{{0.80f, 0.22f, 0.04f}, hue::Amber, {1.00f, 0.95f, 0.75f}};
constexpr FireColours Blue{{0.20f, 0.30f, 0.85f}, hue::Arcane, {0.90f, 0.95f, 1.00f}};
constexpr FireColours Red{{0.55f, 0.08f, 0.03f}, {0.95f, 0.40f, 0.08f}, {1.00f, 0.85f, 0.40f}};
}  // namespace fire

// A flare of `rays` flame tongues of up to `radius` round a core, turned
// by `spin` radians; the tongues' lengths follow the seed.
void Flare(RgbaImage& picture, Point centre, float radius, int rays, float spin, const FireColours& colours, uint64_t seed);

// A cloud of `puffs` round puffs of grey `grey` within `spread` of the centre.
void Smoke(RgbaImage& picture, Point centre, float spread, int puffs, float grey, uint64_t seed);

// Bits flung out from a point: each flies its own way at its own speed and
// is drawn as a streak of its colour, dimmer the farther it has gone.
struct Spray {
    int count;
    float reach;   // how far the fastest bit gets at progress 1
    float streak;  // the streak's length, a share of the distance gone
    float width;
    Rgb colour;
    float from = 0, to = 6.2832f;  // the directions they fly in, radians clockwise from up
    bool hotHeads = false;         // each bit's head a white-hot point
};

// The bits at `progress` (0 at the start, 1 at the end).
void DrawSpray(RgbaImage& picture, Point centre, const Spray& spray, float progress, uint64_t seed);
