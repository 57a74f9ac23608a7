#pragma once
// Tileable patterns of blocks set in mortar (stone courses, bricks,
// flagstones, tiles) and of boards (planks, beams), lit from the upper
// left, with grain from noise.

#include <cstdint>

#include "Colour.h"
#include "Png.h"

struct BlockPattern {
    int size = 128;         // the square tile
    int rows = 4;           // courses across the tile
    int columns = 2;        // blocks per course
    int mortar = 2;         // width of the joints
    bool staggered = true;  // every second course shifted by half a block
    Rgb colour = hue::Stone;
    Rgb joint = hue::Mortar;
    float variation = 0.18f;  // block-to-block brightness change
    float grain = 0.35f;      // strength of the noise inside blocks
    int bevel = 3;            // width of the lit and shaded block edges
    uint64_t seed = 1;
};

RgbaImage Blocks(const BlockPattern& pattern);

struct BoardPattern {
    int size = 128;
    int boards = 6;  // boards across the tile, running vertically
    Rgb colour = hue::Wood;
    float variation = 0.2f;
    uint64_t seed = 1;
};

// Vertical boards with grain along them and dark gaps between.
RgbaImage Boards(const BoardPattern& pattern);

// Noise-driven tint: where the noise passes `threshold`, the picture turns
// towards `colour` (moss, rust, lichen); it stays tileable.
void Overgrow(RgbaImage& picture, Rgb colour, float threshold, uint64_t seed);
