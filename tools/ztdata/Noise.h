#pragma once
// Tileable value noise: smooth random fields that wrap at the picture's
// edges, so that textures repeat without seams.

#include <cstdint>

class TileNoise {
public:
    // `period` lattice cells across the tile in both directions.
    TileNoise(uint64_t seed, int period);
    // Noise in 0..1 at (u, v), both in tile units 0..1.
    float at(float u, float v) const;

private:
    float lattice(int x, int y) const;
    uint64_t seed_;
    int period_;
};

// Several octaves of tileable noise summed, in 0..1.
float Fractal(uint64_t seed, int basePeriod, int octaves, float u, float v);
