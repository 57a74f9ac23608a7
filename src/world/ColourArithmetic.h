#pragma once
// The colour arithmetic behind the light tables: colours of 16-bit
// components, percentage weights, blends, nearest palette colours and the
// palette as 16-bit screen pixels at 32 levels of darkness.

#include <array>
#include <cstddef>
#include <cstdint>

// Three components red, green, blue; full scale 65535.
struct Colour {
    uint16_t red;
    uint16_t green;
    uint16_t blue;

    // From 6-bit palette components (0..63).
    static Colour FromPalette(uint8_t red, uint8_t green, uint8_t blue);
    // From 8-bit components, given blue, green, red.
    static Colour FromBytes(uint8_t blue, uint8_t green, uint8_t red);
    bool operator==(const Colour&) const = default;
};

constexpr int LightLevels = 32;
constexpr int PaletteEntries = 256;

// Entry p is the weight (0..255) of p per cent.
constexpr std::array<int16_t, 101> PercentTable = [] {
    std::array<int16_t, 101> table{};
    for (int p = 0; p <= 100; ++p) table[static_cast<std::size_t>(p)] = static_cast<int16_t>(p * 255 / 100);
    return table;
}();

// pa per cent of a plus pb per cent of b, each component capped at 65534.
// The percentages are read unsigned and capped at 100.
Colour BlendColours(Colour a, int32_t pa, Colour b, int32_t pb);

// The palette index nearest to `colour`; ties go to the lowest index.
int NearestIndex(const Colour* palette, Colour colour);

// The 256 colours of a palette of 6-bit components.
std::array<Colour, PaletteEntries> PaletteAsColours(const uint8_t* palette);

// Fills 32 rows of 256 pixels: palette entry i at darkness level j in the
// pixel format `format` (1 = 5-5-5, 2 = 5-6-5); the palette has 6-bit
// components.
void BuildPixelTable(uint16_t* table, const uint8_t* palette, int format);
