/*
 * Tests the colour arithmetic of the packer: the percent table, colours built from palette or byte
 * components, saturating blends and the nearest palette entry. Then the 16-bit pixel tables in
 * both formats, and the layout and contents of the light resource built from a grey palette.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LightResource.h"
#include "graphics/PixelFormat.h"
#include "resources/LittleEndian.h"
#include "world/ColourArithmetic.h"

namespace {

// 0xFC00 is 63 << 10, a full 6-bit palette component.
const Colour White{0xFC00, 0xFC00, 0xFC00};

TEST(ColourArithmeticTest, PercentTable) {
    // PercentTable[p] is p x 255 / 100 cut down: 1 gives 2 and 50 gives 127.
    EXPECT_EQ(PercentTable[0], 0);
    EXPECT_EQ(PercentTable[1], 2);
    EXPECT_EQ(PercentTable[50], 127);
    EXPECT_EQ(PercentTable[100], 255);
}

TEST(ColourArithmeticTest, ColoursFromComponents) {
    // A 6-bit component is shifted up by 10, and a byte goes into the high byte. FromBytes takes
    // its bytes in the reverse order of the fields.
    EXPECT_EQ(Colour::FromPalette(63, 1, 0), (Colour{0xFC00, 0x0400, 0}));
    EXPECT_EQ(Colour::FromBytes(1, 2, 255), (Colour{0xFF00, 0x0200, 0x0100}));
}

TEST(ColourArithmeticTest, BlendsSaturateAndCapPercentages) {
    const Colour full{0xFFFF, 0xFFFF, 0xFFFF};
    // 0xFFFF x 255 >> 8 twice overflows 16 bits, and the sum stops at 65534.
    EXPECT_EQ(BlendColours(full, 100, full, 100), (Colour{65534, 65534, 65534}));
    EXPECT_EQ(BlendColours(White, 100, full, 0), (Colour{0xFB04, 0xFB04, 0xFB04}));  // 0xFC00 * 255 >> 8
    // Percentages over 100 are capped at 100; -20 is read unsigned, becomes huge and is capped
    // too.
    EXPECT_EQ(BlendColours(White, 500, full, 0), BlendColours(White, 100, full, 0));
    EXPECT_EQ(BlendColours(White, -20, full, 0), BlendColours(White, 100, full, 0));  // read unsigned
    // 0x1000 x PercentTable[50] (127) >> 8 is 0x07F0; 0x2000 x PercentTable[30] (76) >> 8 is
    // 0x0980.
    EXPECT_EQ(BlendColours(Colour{0x1000, 0, 0}, 50, Colour{0, 0x2000, 0}, 30), (Colour{0x07F0, 0x0980, 0}));
}

TEST(ColourArithmeticTest, NearestIndexPrefersTheLowestOfEqualDistances) {
    std::vector<Colour> palette(256, Colour{0, 0, 0});
    palette[3] = Colour{0x8000, 0, 0};
    palette[7] = Colour{0x8000, 0, 0};
    palette[9] = Colour{0x8004, 0, 0};  // closer, but only by what the division by 4 drops
    // Divided by 4, 0x8003, 0x8000 and 0x8000 are equal and 0x8004 is one more. Entries 3 and 7
    // tie at distance 0, and the lower, 3, wins. For 0x8010, entry 9 is 3 away and entry 3 is 4
    // away.
    EXPECT_EQ(NearestIndex(palette.data(), Colour{0x8003, 0, 0}), 3);
    EXPECT_EQ(NearestIndex(palette.data(), Colour{0, 0, 0}), 0);
    EXPECT_EQ(NearestIndex(palette.data(), Colour{0x8010, 0, 0}), 9);
}

TEST(ColourArithmeticTest, PixelTablesInBothFormats) {
    std::vector<uint8_t> palette(768, 0);
    palette[0] = palette[1] = palette[2] = 63;
    palette[3] = 63;  // entry 1: red
    palette[7] = 40;  // entry 2: green 40
    std::vector<uint16_t> table(32 * 256);
    // Thirty-two rows of 256 entries, darkening toward black. In 5-6-5, row 16 halves each
    // component (31 to 15, 63 to 31) and row 31 leaves 1/32 (red 0, green 1). Row 0 keeps green 40
    // as it is.
    BuildPixelTable(table.data(), palette.data(), PixelFormat565);
    EXPECT_EQ(table[0], 0xFFFF);
    EXPECT_EQ(table[1], 0xF800);
    EXPECT_EQ(table[2], 40 << 5);
    EXPECT_EQ(table[31 * 256 + 0], (0 << 11) | (1 << 5) | 0);  // 63 at 1/32
    EXPECT_EQ(table[16 * 256 + 0], (15 << 11) | (31 << 5) | 15);
    BuildPixelTable(table.data(), palette.data(), PixelFormat555);
    EXPECT_EQ(table[0], 0x7FFF);
    // In 5-5-5 the 6-bit green 40 loses a bit and becomes 20.
    EXPECT_EQ(table[2], 20 << 5);
    EXPECT_EQ(table[16 * 256 + 0], (15 << 10) | (15 << 5) | 15);
}

// A palette of 256 greys, 8-bit components i.
std::vector<uint8_t> Greys() {
    std::vector<uint8_t> palette;
    for (int i = 0; i < 256; ++i) palette.insert(palette.end(), 3, static_cast<uint8_t>(i));
    return palette;
}

TEST(LightResourceTest, TablesOfAGreyPalette) {
    const std::vector<uint8_t> palette = Greys();
    // 90112 bytes are 32 shade rows of 256 bytes (8192), a 32 x 256 table of 16-bit pixels (16384)
    // and a 256 x 256 blend table (65536), in that order.
    const Bytes light = BuildLightResource(palette.data(), FogColour{}, 100);
    ASSERT_EQ(light.size(), 90112u);
    // Shade row 0 maps each index to itself.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(light[static_cast<size_t>(i)], i);
    // Row 16 fades half way to black: grey 252 (6-bit 63) becomes about
    // half as bright; black stays black.
    const uint8_t* row16 = light.data() + 16 * 256;
    EXPECT_EQ(row16[0], 0);
    EXPECT_NEAR(row16[252], 126, 4);
    // Pixel table row 0 in 5-5-5: white-ish grey 255 -> 6-bit 63.
    EXPECT_EQ(GetU16(light.data() + 8192 + 2 * 255), 0x7FFF);
    // Blend of 30 % of white over 70 % of black is a dark grey.
    const uint8_t* blend = light.data() + 8192 + 16384;
    EXPECT_NEAR(blend[255 * 256 + 0], 76, 4);
    EXPECT_EQ(blend[0], 0);
}

TEST(LightResourceTest, NoStrengthKeepsEveryRowTheIdentity) {
    const std::vector<uint8_t> palette = Greys();
    // At strength 0 the red fog is ignored and all 32 rows stay the identity.
    const Bytes light = BuildLightResource(palette.data(), FogColour{200, 0, 0}, 0);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 256; i += 4) EXPECT_EQ(light[static_cast<size_t>(j * 256 + i)], i) << j;
}

}  // namespace
