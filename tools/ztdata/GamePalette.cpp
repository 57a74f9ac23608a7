/*
 * Builds the 768-byte level palette from 16 colour families with 16 shades each, three bytes per
 * shade.
 */
#include "GamePalette.h"

#include <cmath>

#include "Colour.h"

namespace {

constexpr Rgb Families[16] = {
    {0.5f, 0.5f, 0.5f}, hue::Stone,  hue::DarkStone, hue::Brick,   hue::Moss,  hue::Wood,   hue::Iron,  hue::Rust,
    hue::Bone,          hue::Gold,   hue::Amber,     hue::Blood,   hue::Water, hue::Slime,  hue::Arcane, hue::KeyBlue,
};

// Rounds to the nearest byte; callers clamp first, so the result stays within 0..255.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(value * 255.0f)); }

}  // namespace

Bytes GamePalette() {
    Bytes palette;
    for (const Rgb& family : Families)
        for (int shade = 0; shade < 16; ++shade) {
            // Shades 0..11 rise from black to the colour, 12..15 go towards white.
            const float t = static_cast<float>(shade);
            // Shade 11 gives the full colour (11 / 11). Shade 15 mixes only 4 / 6 of the way
            // towards white, so even the palest shade never reaches white.
            const Rgb colour = shade < 12 ? Shade(family, t / 11.0f) : Mix(family, {1, 1, 1}, (t - 11.0f) / 6.0f);
            const Rgb clamped = Clamped(colour);
            palette.push_back(Byte(clamped.r));
            palette.push_back(Byte(clamped.g));
            palette.push_back(Byte(clamped.b));
        }
    return palette;
}
