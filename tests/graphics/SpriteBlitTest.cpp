/*
 * Tests `drawSpriteScaled` against a reference of its two walks, and `drawSprite`, which goes
 * through the table fill, in its keyed, translucent and shaded modes. Each test opens the screen
 * and paints it 0xAAAA, so an untouched pixel reads as that value. Test sprites carry pixels that
 * encode their source position, so a screen pixel tells which source pixel landed there. Several
 * tests also check that a blit gives the display lock back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"
#include "graphics/ColourOps.h"
#include "graphics/LightLevel.h"

namespace {

using zttest::GraphicsTest;
using zttest::MakeSprite;

// The `1 +` keeps every texel nonzero, and the row stride of 64 lets (x, y) be read back from a
// screen pixel.
uint16_t Texel(int x, int y) { return static_cast<uint16_t>(1 + x + 64 * y); }

// The blit's two walks as described for the game: over the source when the
// picture is enlarged across, over the destination otherwise. Returns the
// source pixel index drawn at each destination pixel (-1: none).
std::vector<int> DescribedWalks(int sw, int sh, int width, int height) {
    // -1 marks a destination pixel that gets no source pixel; the test adds 1 before comparing, so
    // such a pixel must stay 0.
    std::vector<int> shown(static_cast<size_t>(width * height), -1);
    // When enlarging across, the walk goes over the source and writes each source pixel while the
    // accumulator allows. For 7 to 19, `accH` starts at 19, so column 0 is written twice (19, 12,
    // then 5 stops it); after adding 19 it is 24, so column 1 is written three times.
    if (width > sw) {
        int accV = height, dy = 0;
        for (int r = 0; r < sh; ++r) {
            while (accV >= sh) {
                int accH = width, dx = 0;
                for (int c = 0; c < sw; ++c) {
                    while (accH >= sw) {
                        shown[static_cast<size_t>(dy * width + dx)] = r * sw + c;
                        accH -= sw;
                        ++dx;
                    }
                    accH += width;
                }
                accV -= sh;
                ++dy;
            }
            accV += height;
        }
    } else {
        // When not enlarging across, the walk goes over the destination and skips source pixels
        // until the accumulator reaches the source size. For 64 to 32, `accH` is 32 < 64, so it
        // rises to 64 with `c` = 1; the first pixel therefore shows source column 1, then every
        // second one after it.
        int accV = height, r = 0;
        for (int k = 0; k < height; ++k) {
            while (accV < sh) accV += height, ++r;
            int accH = width, c = 0;
            for (int m = 0; m < width; ++m) {
                while (accH < sw) accH += width, ++c;
                shown[static_cast<size_t>(k * width + m)] = r * sw + c;
                accH -= sw;
            }
            accV -= sh;
        }
    }
    return shown;
}

class SpriteBlitTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The screen must be open before painting; the 0xAAAA background is what the keyed and
        // clip tests compare against.
        OpenScreen();
        Paint(0xAAAA);
    }
};

TEST_F(SpriteBlitTest, ScalesAsTheDescribedWalks) {
    const struct {
        int sw, sh, width, height;
    } cases[] = {{64, 64, 64, 64}, {64, 64, 128, 128}, {64, 64, 32, 32}, {7, 5, 19, 3},
                 {5, 9, 3, 31},    {13, 11, 13, 40},   {3, 3, 200, 150}, {64, 64, 1, 1}};
    for (const auto& c : cases) {
        auto sprite = MakeSprite(static_cast<int16_t>(c.sw), static_cast<int16_t>(c.sh), 0,
                                 [&](int x, int y) { return static_cast<uint16_t>(1 + x + c.sw * y); });
        // Clearing to 0 lets the checks beside the picture expect 0.
        Paint(0);
        screen->drawSpriteScaled(3, 2, sprite.get(), c.width, c.height);
        const std::vector<int> shown = DescribedWalks(c.sw, c.sh, c.width, c.height);
        for (int k = 0; k < c.height; ++k)
            for (int m = 0; m < c.width; ++m)
                ASSERT_EQ(Pixel(3 + m, 2 + k), shown[static_cast<size_t>(k * c.width + m)] + 1)
                    << c.sw << "x" << c.sh << " to " << c.width << "x" << c.height << " at " << m << "," << k;
        // Nothing is written just left of the picture or just past its right side.
        EXPECT_EQ(Pixel(2, 2), 0);
        EXPECT_EQ(Pixel(3 + c.width, 2), 0);
    }
}

TEST_F(SpriteBlitTest, ListedScalesOfA64By64Picture) {
    auto sprite = MakeSprite(64, 64, 0, Texel);
    screen->drawSpriteScaled(0, 0, sprite.get(), 64, 64);
    EXPECT_EQ(Pixel(63, 63), Texel(63, 63));
    EXPECT_EQ(Pixel(10, 20), Texel(10, 20));
    screen->drawSpriteScaled(0, 0, sprite.get(), 128, 128);
    // At twice the size, each texel fills a 2 x 2 block.
    for (int d : {0, 1}) EXPECT_EQ(Pixel(2 * 5 + d, 2 * 7 + d), Texel(5, 7));
    screen->drawSpriteScaled(0, 0, sprite.get(), 32, 32);
    EXPECT_EQ(Pixel(0, 0), Texel(1, 1));  // every second, starting with the second
    EXPECT_EQ(Pixel(31, 31), Texel(63, 63));
    EXPECT_EQ(Pixel(4, 2), Texel(9, 5));
}

TEST_F(SpriteBlitTest, KeyedOnlyWithFlagsExactly8) {
    // Odd columns hold texel 0, which is skipped only while the flags are exactly 8; with flags 9
    // it is drawn as black.
    auto keyed = MakeSprite(4, 4, 8, [](int x, int) { return static_cast<uint16_t>(x % 2 ? 0 : 0x1111); });
    screen->drawSpriteScaled(10, 10, keyed.get(), 4, 4);
    EXPECT_EQ(Pixel(10, 10), 0x1111);
    EXPECT_EQ(Pixel(11, 10), 0xAAAA);
    keyed->flags = 9;
    screen->drawSpriteScaled(10, 10, keyed.get(), 4, 4);
    EXPECT_EQ(Pixel(11, 10), 0);
}

TEST_F(SpriteBlitTest, SqueezedAtTheRightEdgeAndCutAtANegativeCorner) {
    auto sprite = MakeSprite(64, 64, 0, Texel);
    screen->drawSpriteScaled(310, 0, sprite.get(), 100, 64);
    EXPECT_EQ(Pixel(310, 0), Texel(6, 0));   // 64 columns into 10: ceil(64 / 10) - 1
    EXPECT_EQ(Pixel(319, 5), Texel(63, 5));  // the whole picture is there
    // A corner left of and above the screen cuts the picture instead.
    Paint(0);
    screen->drawSpriteScaled(-20, -30, sprite.get(), 128, 128);
    // A corner left of and above the screen cuts the picture instead of squeezing it. At twice the
    // size, (0, 0) shows texel (20 / 2, 30 / 2) = (10, 15), and (107, 97) shows ((107 + 20) / 2,
    // (97 + 30) / 2) = (63, 63). Column 108 is past the 128 - 20 drawn columns.
    EXPECT_EQ(Pixel(0, 0), Texel(10, 15));
    EXPECT_EQ(Pixel(107, 97), Texel(63, 63));
    EXPECT_EQ(Pixel(108, 0), 0);
    screen->drawSpriteScaled(400, 300, sprite.get(), 10, 10);  // wholly outside
    // Even when nothing is drawn, the lock is given back.
    EXPECT_FALSE(display.locked);  // the blit gives the lock back
}

TEST_F(SpriteBlitTest, DrawSpriteCopiesThroughTheTableFill) {
    auto sprite = MakeSprite(8, 6, 8, [](int x, int y) { return static_cast<uint16_t>(x == 2 ? 0 : 0x100 + x + 16 * y); });
    // Sizes of 0, 0 draw the sprite at its own size.
    screen->drawSprite(20, 30, sprite.get(), 0, 0);
    EXPECT_FALSE(display.locked);
    // Columns 0..7 and rows 0..4: the fill's last row is the bottom edge,
    // which it does not draw.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint16_t expected = y < 5 && x != 2 ? static_cast<uint16_t>(0x100 + x + 16 * y) : 0xAAAA;
            ASSERT_EQ(Pixel(20 + x, 30 + y), expected) << x << "," << y;
        }
    // Column 28 is just right of the eight drawn columns, 20..27.
    EXPECT_EQ(Pixel(28, 30), 0xAAAA);
    // Stretched to twice its size, texture steps truncated: columns 0..7
    // over 15 columns step by 7/15, rows 0..5 over 11 rows by 5/11.
    screen->drawSprite(100, 100, sprite.get(), 16, 12);
    EXPECT_EQ(Pixel(100 + 15, 100), 0x106);
    EXPECT_EQ(Pixel(100 + 8, 100 + 2), 0x103);
    EXPECT_EQ(Pixel(100 + 8, 100 + 3), 0x103 + 16);
}

TEST_F(SpriteBlitTest, DrawSpriteInEachMode) {
    struct Case {
        uint16_t flags;
        const char* mode;
    };
    // The shaded mode is expected to use the level given by light table row 0, counted down from
    // 32.
    const uint32_t level = static_cast<uint32_t>(32 - LightTableRow(0));
    for (const Case c : {Case{8, "keyed"}, Case{1, "translucent"}, Case{0, "shaded"}}) {
        SCOPED_TRACE(c.mode);
        Paint(0xAAAA);
        auto sprite = MakeSprite(40, 6, c.flags, [](int x, int y) {
            return static_cast<uint16_t>(x % 5 == 1 ? 0 : 0x821 * (x + 1) + 0x40 * y);
        });
        screen->drawSprite(3, 7, sprite.get(), 0, 0);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint16_t texel = static_cast<uint16_t>(x % 5 == 1 ? 0 : 0x821 * (x + 1) + 0x40 * y);
                uint16_t expected = 0xAAAA;
                // Row 5 is never drawn, and texel 0 leaves the background in every mode. Otherwise
                // keyed copies the texel, translucent blends it over 0xAAAA, and shaded scales it
                // by `level`, all in the 565 layout.
                if (y < 5 && texel != 0)
                    expected = c.flags == 8 ? texel
                               : c.flags == 1 ? Blend<Layout565>(texel, 0xAAAA)
                                              : Scale<Layout565>(texel, level);
                ASSERT_EQ(Pixel(3 + x, 7 + y), expected) << x << "," << y;
            }
    }
}

TEST_F(SpriteBlitTest, DrawSpriteAtTheClipsRightEdgeDrawsNothing) {
    auto sprite = MakeSprite(8, 8, 8, [](int, int) { return uint16_t{0x5555}; });
    screen->setClip(0, 0, 100, 199);
    // With the clip's right edge at 100, a sprite that starts on that column draws nothing. One
    // that starts at 95 reaches column 100, but not 101.
    screen->drawSprite(100, 10, sprite.get(), 0, 0);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(Pixel(100, y), 0xAAAA);
    screen->drawSprite(95, 10, sprite.get(), 0, 0);
    EXPECT_EQ(Pixel(100, 10), 0x5555);
    EXPECT_EQ(Pixel(101, 10), 0xAAAA);
}

}  // namespace
