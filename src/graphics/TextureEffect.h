#pragma once
// The texture step every polygon fill starts with: a sprite with a scroll
// or slide effect is drawn from a moved copy of its picture in a scratch
// image, built once per sprite and phase.

#include <cstdint>

struct Sprite;

// The texels to draw the sprite with: its own pixels, or the scratch image
// holding the picture moved by the sprite's effect, period and phase. The
// scratch image holds at least width x height texels.
const uint16_t* TextureTexels(const Sprite& sprite);
