/*
 * Paints the level textures at TextureSize and registers them in the DataSet, each halved at
 * quality 1. Walls and steps become two-frame sequences stored by columns. Floors, ceilings and
 * liquids become sprites. Most pictures start from Blocks or Boards with a fixed seed of their
 * own. They are then recoloured, overgrown or drawn over with Painter shapes.
 */
#include "Surfaces.h"

#include <cmath>

#include "Masonry.h"
#include "Noise.h"
#include "Painter.h"

namespace {

constexpr int S = TextureSize;
constexpr float Pi = 3.14159265f;

// Walls and steps take two frames: faces toward north and south, and the
// darker faces toward west and east.
void WallSequence(DataSet& data, const std::string& name, const RgbaImage& picture) {
    // The side frame is a copy of the picture at 80% brightness, and the sequence holds the
    // full-brightness face first.
    RgbaImage side = picture;
    Recolour(side, [](Rgb c, int, int) { return Shade(c, 0.8f); });
    data.sequence(name, {picture, side}, 100, Sizing::HalvedForQuality1, Storage::Columns);
}

void Floor(DataSet& data, const std::string& name, const RgbaImage& picture, uint16_t flags = 0) {
    data.sprite(name, picture, flags, Sizing::HalvedForQuality1);
}

RgbaImage IronPlates() {
    RgbaImage picture = Blocks({S, 2, 2, 2, false, hue::Iron, hue::Mortar, 0.12f, 0.25f, 4, 41});
    Overgrow(picture, hue::Rust, 0.58f, 42);
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px)
            for (int k = 0; k < 4; ++k) {
                // Each 64-pixel plate gets four rivets, 9 pixels in from its edges; plate (1, 0)
                // with k 3 puts one at (121, 57). Each rivet is a dark disc with a bright spot up
                // and to the left.
                const float cx = static_cast<float>(px * 64 + 9 + (k % 2) * 48), cy = static_cast<float>(py * 64 + 9 + (k / 2) * 48);
                Ellipse(picture, cx, cy, 3, 3, Shade(hue::Iron, 0.6f));
                Ellipse(picture, cx - 0.8f, cy - 0.8f, 1.6f, 1.6f, Shade(hue::Iron, 1.6f));
            }
    return picture;
}

void AddWalls(DataSet& data) {
    WallSequence(data, "WALL_STONE", Blocks({S, 4, 2, 2, true, hue::Stone, hue::Mortar, 0.18f, 0.35f, 3, 11}));
    WallSequence(data, "WALL_BRICK", Blocks({S, 8, 4, 2, true, hue::Brick, hue::Mortar, 0.2f, 0.3f, 2, 12}));
    RgbaImage moss = Blocks({S, 4, 2, 2, true, hue::DarkStone, hue::Mortar, 0.2f, 0.4f, 3, 13});
    Overgrow(moss, hue::Moss, 0.5f, 14);
    WallSequence(data, "WALL_MOSS", moss);
    WallSequence(data, "WALL_WOOD", Boards({S, 6, hue::Wood, 0.2f, 15}));
    WallSequence(data, "WALL_IRON", IronPlates());
}

RgbaImage Checker() {
    RgbaImage picture = Blocks({S, 4, 4, 1, false, hue::Bone, hue::Mortar, 0.08f, 0.2f, 2, 21});
    // x / 32 + y / 32 is odd on alternate 32-pixel squares. Darkening those squares gives a 4 by 4
    // checker over the 128-pixel texture.
    Recolour(picture, [](Rgb c, int x, int y) { return ((x / 32 + y / 32) % 2 == 1) ? Shade(Mix(c, hue::DarkStone, 0.7f), 0.8f) : c; });
    return picture;
}

RgbaImage Dirt(uint64_t seed) {
    RgbaImage picture = NewPicture(S, S);
    PaintEach(picture, [&](int x, int y) {
        // n is fractal noise over the texture's unit square. It blends the colour from dark wood
        // toward dark stone and raises the brightness from 0.7 to 1.5, which Clamped keeps in
        // range.
        const float n = Fractal(seed, 8, 5, static_cast<float>(x) / S, static_cast<float>(y) / S);
        return Clamped(Shade(Mix(hue::DarkWood, hue::DarkStone, n), 0.7f + 0.8f * n));
    });
    return picture;
}

RgbaImage Plate() {
    RgbaImage picture = Blocks({S, 2, 2, 2, true, hue::Stone, hue::Mortar, 0.15f, 0.35f, 3, 31});
    FillRect(picture, 32, 32, 95, 95, Shade(hue::Iron, 0.9f));
    Bevel(picture, 32, 32, 95, 95, 4, 0.4f);
    for (int i = 0; i < 4; ++i) Line(picture, 44, 48.0f + 10.0f * static_cast<float>(i), 84, 48.0f + 10.0f * static_cast<float>(i), 2, Shade(hue::Iron, 0.5f));
    return picture;
}

// A rune circle glowing in `colour` over dark flagstones.
RgbaImage RuneCircle(Rgb colour, uint64_t seed) {
    RgbaImage picture = Blocks({S, 2, 2, 2, true, hue::DarkStone, hue::Mortar, 0.15f, 0.35f, 3, seed});
    Ellipse(picture, 64, 64, 50, 50, Shade(colour, 0.35f));
    Ellipse(picture, 64, 64, 44, 44, Shade(hue::DarkStone, 0.5f));
    for (int i = 0; i < 6; ++i) {
        // Six chords each join two points 120 degrees apart on a circle of radius 40, tracing a
        // hexagram.
        const float a = static_cast<float>(i) * Pi / 3, b = a + 2 * Pi / 3;
        Line(picture, 64 + 40 * std::cos(a), 64 + 40 * std::sin(a), 64 + 40 * std::cos(b), 64 + 40 * std::sin(b), 2.5f, colour);
    }
    Glow(picture, 64, 64, 60, colour, 0.5f);
    return picture;
}

void AddFloors(DataSet& data) {
    Floor(data, "FLOOR_FLAG", Blocks({S, 2, 2, 3, true, hue::Stone, hue::Mortar, 0.2f, 0.4f, 4, 22}));
    Floor(data, "FLOOR_TILE", Checker());
    Floor(data, "FLOOR_WOOD", Transposed(Boards({S, 8, hue::Wood, 0.25f, 23})));
    Floor(data, "FLOOR_DIRT", Dirt(24));
    Floor(data, "FLOOR_PLATE", Plate());
    Floor(data, "FLOOR_RUNE", RuneCircle(hue::Arcane, 25));
    Floor(data, "FLOOR_GOLDRUNE", RuneCircle(hue::Gold, 26));
    Floor(data, "КПОЛ3", Blocks({S, 4, 4, 2, true, Shade(hue::Stone, 0.8f), hue::Mortar, 0.2f, 0.4f, 2, 27}));
}

RgbaImage Beams() {
    RgbaImage picture = Dirt(51);
    // The dirt is paled toward bone and dimmed to form the ground between the beams. The top 20
    // rows of every 64-row band become a beam: bright on its first 3 rows, dark below row 16 and
    // grained in between.
    Recolour(picture, [](Rgb c, int, int) { return Shade(Mix(c, hue::Bone, 0.35f), 0.7f); });
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (y % 64 < 20) {
                const float light = (y % 64 < 3) ? 1.25f : (y % 64 > 16 ? 0.6f : 0.9f + 0.2f * Fractal(52, 16, 3, x / 128.0f, y / 128.0f));
                Put(picture, x, y, Shade(hue::DarkWood, light * 1.3f));
            }
    return picture;
}

void AddCeilings(DataSet& data) {
    Floor(data, "CEIL_BEAM", Beams());
    Floor(data, "CEIL_VAULT", Blocks({S, 4, 2, 2, true, hue::DarkStone, hue::Mortar, 0.15f, 0.4f, 3, 53}));
    Floor(data, "КПОТОЛОК3", Blocks({S, 2, 2, 2, true, Shade(hue::DarkStone, 0.8f), hue::Mortar, 0.15f, 0.4f, 3, 54}));
}

// Falling water: streaks down the face; stored by columns, the flow effect
// moves them downwards.
RgbaImage Waterfall() {
    RgbaImage picture = NewPicture(S, S);
    PaintEach(picture, [](int x, int y) {
        // The streak noise is sampled at an eighth of the vertical rate, which stretches it into
        // long vertical streaks. The foam noise scales how pale each streak gets.
        const float streak = TileNoise(61, 16).at(static_cast<float>(x) / S, static_cast<float>(y) / S * 0.125f);
        const float foam = Fractal(62, 4, 4, static_cast<float>(x) / S, static_cast<float>(y) / S);
        return Clamped(Mix(hue::Water, {0.75f, 0.85f, 0.95f}, 0.15f + 0.6f * streak * foam));
    });
    return picture;
}

RgbaImage Ripples(Rgb colour, uint64_t seed) {
    RgbaImage picture = NewPicture(S, S);
    PaintEach(picture, [&](int x, int y) {
        const float u = static_cast<float>(x) / S, v = static_cast<float>(y) / S;
        // The sine runs two waves across the texture, bent by fractal noise. Squaring it makes
        // both its peaks and its troughs into bright crests.
        const float wave = std::sin(2 * Pi * (2 * u + 3 * Fractal(seed, 4, 3, u, v)));
        return Clamped(Shade(colour, 0.85f + 0.35f * wave * wave + 0.2f * Fractal(seed + 1, 8, 3, u, v)));
    });
    return picture;
}

void AddSteps(DataSet& data) {
    WallSequence(data, "STEP_STONE", Blocks({S, 8, 2, 2, true, hue::Stone, hue::Mortar, 0.15f, 0.3f, 2, 71}));
    WallSequence(data, "STEP_WOOD", Boards({S, 4, hue::DarkWood, 0.2f, 72}));
    WallSequence(data, "STEP_FALL", Waterfall());
    WallSequence(data, "KSTE2", Blocks({S, 8, 4, 2, true, Shade(hue::Stone, 0.85f), hue::Mortar, 0.15f, 0.3f, 2, 73}));
    // The liquids are registered as floors carrying FlowFlags, so they scroll instead of forming
    // two-frame sequences.
    Floor(data, "LIQ_WATER", Ripples(hue::Water, 74), FlowFlags);
    Floor(data, "LIQ_SLIME", Ripples(hue::Slime, 75), FlowFlags);
}

}  // namespace

void AddSurfaces(DataSet& data) {
    AddWalls(data);
    AddFloors(data);
    AddCeilings(data);
    AddSteps(data);
}
