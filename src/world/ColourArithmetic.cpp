/*
 * Converts palette and byte colours to 16-bit components, blends two colours by percentage weights
 * with a saturating sum, finds the nearest palette entry by squared distance, and builds the
 * darkness-graded pixel table. The blend and nearest-index functions work on the 16-bit scale that
 * FromPalette and PaletteAsColours produce, while BuildPixelTable reads the raw 6-bit palette
 * directly.
 */
#include "world/ColourArithmetic.h"

#include <algorithm>

#include "graphics/PixelFormat.h"

namespace {

constexpr uint32_t SaturatedComponent = 0xFFFE;

// The weight is out of 256, so full weight (255) turns 64512 into 64260 and never quite reaches
// the component itself.
uint32_t Scaled(uint16_t component, int16_t weight) { return (uint32_t{component} * static_cast<uint32_t>(weight)) >> 8; }

uint16_t SaturatingSum(uint32_t a, uint32_t b) { return static_cast<uint16_t>(std::min(a + b, SaturatedComponent)); }

int16_t Weight(int32_t percent) {
    // The cast makes a negative percent huge, so it is capped like any value over 100: -1 gives
    // weight 255.
    return PercentTable[std::min(static_cast<uint32_t>(percent), uint32_t{100})];
}

int32_t ComponentDistance(uint16_t x, uint16_t y) {
    // Dividing by 4 before subtracting keeps the square within int32: the largest difference,
    // 16383, squares to about 268 million.
    int32_t d = x / 4 - y / 4;
    return d * d;
}

// A 6-bit component at brightness f of 32, reduced to 5 bits.
uint32_t Darkened5(uint32_t component, uint32_t f) { return ((component * f) >> 5) >> 1; }

}  // namespace

Colour Colour::FromPalette(uint8_t red, uint8_t green, uint8_t blue) {
    return Colour{static_cast<uint16_t>(red << 10), static_cast<uint16_t>(green << 10), static_cast<uint16_t>(blue << 10)};
}

Colour Colour::FromBytes(uint8_t blue, uint8_t green, uint8_t red) {
    return Colour{static_cast<uint16_t>(red << 8), static_cast<uint16_t>(green << 8), static_cast<uint16_t>(blue << 8)};
}

Colour BlendColours(Colour a, int32_t pa, Colour b, int32_t pb) {
    int16_t wa = Weight(pa);
    int16_t wb = Weight(pb);
    return Colour{SaturatingSum(Scaled(a.red, wa), Scaled(b.red, wb)),
                  SaturatingSum(Scaled(a.green, wa), Scaled(b.green, wb)),
                  SaturatingSum(Scaled(a.blue, wa), Scaled(b.blue, wb))};
}

int NearestIndex(const Colour* palette, Colour colour) {
    int best = 0;
    // -1 marks that there is no candidate yet; the strict comparison below keeps the earlier index
    // on ties.
    int64_t bestDistance = -1;
    for (int i = 0; i < PaletteEntries; ++i) {
        const Colour& p = palette[i];
        int64_t distance = ComponentDistance(p.red, colour.red) + int64_t{ComponentDistance(p.green, colour.green)} +
                           ComponentDistance(p.blue, colour.blue);
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::array<Colour, PaletteEntries> PaletteAsColours(const uint8_t* palette) {
    std::array<Colour, PaletteEntries> colours{};
    for (int i = 0; i < PaletteEntries; ++i)
        colours[static_cast<size_t>(i)] = Colour::FromPalette(palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]);
    return colours;
}

void BuildPixelTable(uint16_t* table, const uint8_t* palette, int format) {
    for (int j = 0; j < LightLevels; ++j) {
        // Row 0 is full brightness (f = 32) and row 31 the darkest (f = 1); component 63 gives 31
        // at row 0 and 15 at row 16.
        const uint32_t f = static_cast<uint32_t>(LightLevels - j);
        for (int i = 0; i < PaletteEntries; ++i) {
            const uint32_t r = palette[i * 3], g = palette[i * 3 + 1], b = palette[i * 3 + 2];
            // In 5-6-5 green keeps all six bits, (g * f) >> 5, without the final halving.
            uint32_t pixel = format == PixelFormat565
                                 ? Darkened5(r, f) << 11 | ((g * f) >> 5) << 5 | Darkened5(b, f)
                                 : Darkened5(r, f) << 10 | Darkened5(g, f) << 5 | Darkened5(b, f);
            table[j * PaletteEntries + i] = static_cast<uint16_t>(pixel);
        }
    }
}
