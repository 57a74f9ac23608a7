#pragma once
// Sprites and sequences as RGBA pictures for looking at art.

#include <optional>

#include "Png.h"
#include "resources/Flic.h"
#include "resources/ResourceLibrary.h"
#include "resources/Sprite.h"

// A sprite in 5-6-5; pixel 0 of a keyed sprite (flags 8 alone) is transparent.
RgbaImage SpriteImage(const Sprite& sprite);

// A sequence as a sheet: one row per direction, its frames left to right
// in cells as large as the largest frame.
RgbaImage FlicImage(const Flic& flic);

// The picture of a library entry that holds a sprite or a sequence.
std::optional<RgbaImage> EntryPicture(ResourceLibrary& library, int32_t index);

// Lays `picture` onto `sheet` at (x, y), blending by its alpha; what falls
// past the sheet's right or bottom edge is left out.
void Paste(RgbaImage& sheet, const RgbaImage& picture, int x, int y);
