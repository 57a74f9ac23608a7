/*
 * Builds tileable pictures by letting PaintEach colour each pixel from its position alone. The
 * position decides the block or board the pixel is in, a noise grain sampled over u and v in [0,
 * 1), a fixed random tint per cell from CellRandom, and the edge lighting. Overgrow works
 * differently: it recolours an existing picture, mixing in a colour wherever the noise is strong.
 */
#include "Masonry.h"

#include <algorithm>

#include "Noise.h"
#include "Painter.h"
#include "Rng.h"

namespace {

float CellRandom(uint64_t seed, int row, int column) {
    // The seed mixes the pattern seed, row and column, so the same cell always gets the same value
    // on every call.
    Rng rng(seed * 1000003u + static_cast<uint64_t>(row) * 131u + static_cast<uint64_t>(column));
    return rng.uniform();
}

// Brightness of a point inside a block: lit along the top and left edges,
// shaded along the bottom and right ones.
float BlockLight(int x, int y, int width, int height, int bevel) {
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    const float right = static_cast<float>(width - 1 - x), bottom = static_cast<float>(height - 1 - y);
    const float b = static_cast<float>(bevel);
    float light = 1;
    // Pixels within the bevel of the top or left edge are brightened. With bevel 3, x = 0 gives
    // 1.25 and x = 2 gives about 1.08.
    if (std::min(left, top) < b) light += 0.25f * (b - std::min(left, top)) / b;
    // The bottom and right edges darken in the same way, down to 0.7 at the outermost pixel.
    if (std::min(right, bottom) < b) light -= 0.3f * (b - std::min(right, bottom)) / b;
    return light;
}

}  // namespace

RgbaImage Blocks(const BlockPattern& p) {
    RgbaImage picture = NewPicture(p.size, p.size);
    const int rowHeight = p.size / p.rows, blockWidth = p.size / p.columns;
    PaintEach(picture, [&](int x, int y) {
        const int row = y / rowHeight;
        // Odd courses shift by half a block, and the modulo wraps the shift so the pattern still
        // tiles. For example, with blockWidth 64, x = 100 on row 1 becomes 132 % 128 = 4, which is
        // column 0.
        const int shifted = (x + (p.staggered && row % 2 == 1 ? blockWidth / 2 : 0)) % p.size;
        const int column = shifted / blockWidth;
        const int bx = shifted % blockWidth, by = y % rowHeight;
        const float u = static_cast<float>(x) / static_cast<float>(p.size), v = static_cast<float>(y) / static_cast<float>(p.size);
        const float grain = Fractal(p.seed, 8, 4, u, v) - 0.5f;
        // Mortar is drawn only on the top and left of each block; the next block's joint forms the
        // other side.
        if (bx < p.mortar || by < p.mortar) return Shade(p.joint, 1 + grain);
        // The tint lies within 1 ± variation.
        const float tint = 1 + p.variation * (CellRandom(p.seed, row, column) - 0.5f) * 2;
        // The light is measured inside the block, with the mortar strip removed.
        const float light = BlockLight(bx - p.mortar, by - p.mortar, blockWidth - p.mortar, rowHeight - p.mortar, p.bevel);
        return Clamped(Shade(p.colour, tint * light * (1 + p.grain * grain)));
    });
    return picture;
}

RgbaImage Boards(const BoardPattern& p) {
    RgbaImage picture = NewPicture(p.size, p.size);
    const int width = p.size / p.boards;
    PaintEach(picture, [&](int x, int y) {
        const int board = x / width, bx = x % width;
        const float u = static_cast<float>(x) / static_cast<float>(p.size), v = static_cast<float>(y) / static_cast<float>(p.size);
        // Grain: noise stretched along the boards.
        const float grain = TileNoise(p.seed + static_cast<uint64_t>(board), 4).at(u * 8, v) * 0.5f +
                            Fractal(p.seed * 3 + static_cast<uint64_t>(board), 16, 3, u, v) * 0.5f;
        const float tint = 1 + p.variation * (CellRandom(p.seed, 0, board) - 0.5f) * 2;
        float light = 0.75f + 0.5f * grain;
        // The first column of each board is the dark gap, the second is a highlight, and the last
        // is shaded.
        if (bx == 0) light = 0.3f;
        else if (bx == 1) light *= 1.2f;
        else if (bx == width - 1) light *= 0.75f;
        return Clamped(Shade(p.colour, tint * light));
    });
    return picture;
}

void Overgrow(RgbaImage& picture, Rgb colour, float threshold, uint64_t seed) {
    const float size = static_cast<float>(picture.width);
    Recolour(picture, [&](Rgb under, int x, int y) {
        const float amount = Fractal(seed, 4, 4, static_cast<float>(x) / size, static_cast<float>(y) / size);
        // The weight is 0 below the threshold and rises to its cap of 0.85 about 0.14 above it, so
        // the overgrowth never hides the picture completely.
        const float weight = std::clamp((amount - threshold) * 6, 0.0f, 0.85f);
        return Mix(under, Shade(colour, 0.6f + 0.8f * amount), weight);
    });
}
