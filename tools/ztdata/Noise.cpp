/*
 * Value noise on a lattice that wraps at `period`. Each corner value is the seed and the wrapped
 * cell hashed into 0..1; at() blends the four corners around a point with a smoothstep. Fractal
 * sums octaves, each with double the period, half the amplitude and its own seed, then divides by
 * the total weight to stay in 0..1.
 */
#include "Noise.h"

#include <cmath>

namespace {

uint64_t Hash(uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    return value ^ (value >> 33);
}

// A smoothstep: 0 at 0 and 1 at 1, with zero slope at both ends, so the blend has no creases at
// cell borders.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

TileNoise::TileNoise(uint64_t seed, int period) : seed_(seed), period_(period) {}

float TileNoise::lattice(int x, int y) const {
    // The double modulo wraps negative cells too: x = -1 with period 8 becomes 7, so opposite
    // edges of the tile share corner values.
    const int wx = ((x % period_) + period_) % period_;
    const int wy = ((y % period_) + period_) % period_;
    const uint64_t h = Hash(seed_ ^ (static_cast<uint64_t>(wx) * 73856093u) ^ (static_cast<uint64_t>(wy) * 19349663u << 20));
    // The top 24 bits of the hash over 2^24 give a value in [0, 1).
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

float TileNoise::at(float u, float v) const {
    // u = 1 lands on cell `period`, which wraps to cell 0, the same as u = 0.
    const float x = u * static_cast<float>(period_);
    const float y = v * static_cast<float>(period_);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0));
    const float fy = Smooth(y - static_cast<float>(y0));
    const float top = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * fx;
    const float bottom = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

float Fractal(uint64_t seed, int basePeriod, int octaves, float u, float v) {
    float sum = 0, weight = 0, amplitude = 1;
    int period = basePeriod;
    for (int octave = 0; octave < octaves; ++octave) {
        // Seeds differ per octave so the layers differ from each other; the doubled period still
        // tiles. Three octaves weigh 1, 0.5 and 0.25, so the sum is divided by 1.75.
        sum += amplitude * TileNoise(seed + static_cast<uint64_t>(octave) * 7919u, period).at(u, v);
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
    }
    return sum / weight;
}
