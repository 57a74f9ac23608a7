/*
 * Builds the three tables of a light resource into one buffer, in order: shades fading to fog,
 * 5-5-5 pixels for every shade, and 30/70 blends of every palette pair. Each table starts where
 * the sizes of the tables before it end.
 */
#include "LightResource.h"

#include "graphics/PixelFormat.h"
#include "resources/LittleEndian.h"
#include "resources/Palette.h"
#include "world/ColourArithmetic.h"

namespace {

void FillShades(uint8_t* shade, const std::array<Colour, PaletteEntries>& palette, Colour fog, int32_t strength) {
    // Row 0 is the palette unchanged, with each index mapping to itself.
    for (int i = 0; i < PaletteEntries; ++i) shade[i] = static_cast<uint8_t>(i);
    for (int j = 1; j < LightLevels; ++j) {
        // The fog share grows with the row: strength 100 gives row 16 a share of 100 * 16 / 32 =
        // 50, and the last row reaches only 96, so full fog is never reached.
        const int32_t t = strength * j / LightLevels;
        for (int i = 0; i < PaletteEntries; ++i)
            shade[j * PaletteEntries + i] =
                static_cast<uint8_t>(NearestIndex(palette.data(), BlendColours(palette[static_cast<size_t>(i)], 100 - t, fog, t)));
    }
}

void FillBlends(uint8_t* blend, const std::array<Colour, PaletteEntries>& palette) {
    for (int a = 0; a < PaletteEntries; ++a)
        for (int b = 0; b < PaletteEntries; ++b)
            blend[a * PaletteEntries + b] = static_cast<uint8_t>(NearestIndex(
                palette.data(), BlendColours(palette[static_cast<size_t>(a)], 30, palette[static_cast<size_t>(b)], 70)));
}

}  // namespace

Bytes BuildLightResource(const uint8_t* palette8, FogColour fog, int32_t strength) {
    uint8_t palette6[PaletteSize];
    // Components are shifted down to 6 bits, the form both PaletteAsColours and BuildPixelTable
    // receive here.
    for (int i = 0; i < PaletteSize; ++i) palette6[i] = static_cast<uint8_t>(palette8[i] >> 2);
    const std::array<Colour, PaletteEntries> colours = PaletteAsColours(palette6);

    Bytes light(LightResourceSize);
    // Colour::FromBytes is given blue first.
    FillShades(light.data(), colours, Colour::FromBytes(fog.blue, fog.green, fog.red), strength);
    uint16_t pixels[LightLevels * PaletteEntries];
    BuildPixelTable(pixels, palette6, PixelFormat555);
    // The pixels are stored little-endian, two bytes each, right after the shade table.
    for (int i = 0; i < LightLevels * PaletteEntries; ++i) PutU16(light.data() + LightShadeSize + 2 * i, pixels[i]);
    FillBlends(light.data() + LightShadeSize + LightPixelSize, colours);
    return light;
}
