/*
 * Checks the light tables: identity shade rows before any level loads, copying the three tables
 * out of a light resource, refusing a short resource, building the pixel table in both pixel
 * formats, and the colour arithmetic beside them. The tables are reached through the global
 * `light`, whose `current` points at the set in use. Each test starts from a reset `light` and
 * ends by releasing the fixture's tables and checking that no resource block is left live. A test
 * that makes a second `LightTables` must release it itself, or that check fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/PixelFormat.h"
#include "resources/LittleEndian.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"
#include "support/TestSupport.h"
#include "world/LightTables.h"

namespace {

class LightTablesTest : public zttest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Resetting the shared light state is what makes `current` start out null in each test.
        light.reset();
    }
    void TearDown() override {
        ReleaseLightTables(tables);
        // A count of zero shows that every block taken during the test was given back.
        EXPECT_EQ(resources.liveBlocks, 0);
    }
    LightTables tables;
};

TEST_F(LightTablesTest, IdentityRowsAreCurrentUntilALevelLoads) {
    EXPECT_EQ(light.current, nullptr);
    EXPECT_EQ(light.LightEdge, 512);
    EXPECT_EQ(light.LightStep, 384);
    InitIdentityLight(tables);
    EXPECT_EQ(light.current, &tables);
    // The shade rows start on a 256-byte boundary strictly inside the storage and end before it
    // does, so the storage holds more than the rows need.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tables.shade) % 256, 0u);
    EXPECT_GT(tables.shade, tables.storage);
    EXPECT_LE(tables.shade + LightShadeBytes, tables.storage + LightStorageSize);
    // Identity: in every row, each palette index maps to itself.
    for (int j = 0; j < LightLevels; ++j)
        for (int i = 0; i < PaletteEntries; ++i) ASSERT_EQ(tables.shadeRow(j)[i], i) << "row " << j;
}

TEST_F(LightTablesTest, InitialisingAgainGivesBackTheOldStorage) {
    InitIdentityLight(tables);
    InitIdentityLight(tables);
    // Initialising a second time releases the first storage, so only one block stays live.
    EXPECT_EQ(resources.liveBlocks, 1);
}

TEST_F(LightTablesTest, LoadCopiesTheThreeTablesAndBecomesCurrent) {
    std::vector<uint8_t> resource(LightResourceBytes);
    // The `i >> 8` term moves each 256-byte row on by one, since `7 * 256` is 0 modulo 256: byte 0
    // is 0 and byte 256 is 1793, stored as 1. Without that term every row would be the same, and a
    // copy made at the wrong row could not be told apart.
    for (size_t i = 0; i < resource.size(); ++i) resource[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    LightTables other;
    // `other` is current before the load, and the load takes `current` over from it.
    InitIdentityLight(other);
    LoadLightTables(tables, resource.data(), LightResourceBytes, "L1");
    EXPECT_EQ(light.current, &tables);
    EXPECT_EQ(tables.shadeRow(3)[5], resource[3 * 256 + 5]);
    // Pixel entries are read as two little-endian bytes each, 256 to a row, starting at
    // `LightPixelOffset`.
    EXPECT_EQ(tables.pixel[31][255], GetU16(resource.data() + LightPixelOffset + 2 * (31 * 256 + 255)));
    EXPECT_EQ(tables.pixel[0][1], GetU16(resource.data() + LightPixelOffset + 2));
    EXPECT_EQ(tables.blend[200][17], resource[LightBlendOffset + 200 * 256 + 17]);
    // Releasing a set that is not current leaves `current` pointing at the loaded tables.
    ReleaseLightTables(other);
    EXPECT_EQ(light.current, &tables);
}

TEST_F(LightTablesTest, AShortResourceIsRefused) {
    std::vector<uint8_t> resource(LightResourceBytes - 1);
    try {
        // The resource is one byte shorter than a light resource.
        LoadLightTables(tables, resource.data(), static_cast<int32_t>(resource.size()), "DARK");
        FAIL() << "a short light resource was accepted";
    } catch (const GameError& error) {
        EXPECT_NE(std::string(error.text).find("DARK"), std::string::npos);
        EXPECT_EQ(std::string(error.text).rfind(MessageText(15), 0), 0u);
    }
    // A refused load never makes the tables current.
    EXPECT_EQ(light.current, nullptr);
}

TEST_F(LightTablesTest, WhiteInBothPixelFormatsAndCurrentUnchanged) {
    std::vector<uint8_t> palette(768, 0);
    // Palette entry 1 has all three components at 63 and entry 0 stays black.
    palette[3] = palette[4] = palette[5] = 63;
    LightTables other;
    InitIdentityLight(other);
    const struct {
        int format;
        uint16_t white;
    } cases[] = {{PixelFormat565, 0xFFFF}, {PixelFormat555, 0x7FFF}};
    for (const auto& c : cases) {
        pixelFormat = c.format;
        BuildPixelTable(tables, palette.data());
        EXPECT_EQ(tables.pixel[0][1], c.white);
        EXPECT_EQ(tables.pixel[0][0], 0);
    }
    // Building a pixel table does not make the tables current.
    EXPECT_EQ(light.current, &other);
    ReleaseLightTables(other);
}

TEST(LightColourArithmeticTest, WhiteOverWhiteSaturatesAndPercentages) {
    const Colour white{0xFFFF, 0xFFFF, 0xFFFF};
    // Blending two whites at 100 percent each tops out at 65534 per component, not 0xFFFF.
    EXPECT_EQ(BlendColours(white, 100, white, 100), (Colour{65534, 65534, 65534}));
    // The table takes a percentage to 0..255, rounding down, so 50 gives 127 and 100 gives 255.
    EXPECT_EQ(PercentTable[50], 127);
    EXPECT_EQ(PercentTable[100], 255);
}

}  // namespace
