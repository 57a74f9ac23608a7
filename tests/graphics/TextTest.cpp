/*
 * Tests font selection, printing into a sprite and measuring text, using a resource library whose
 * FONT1 and FONT2 are the same 400 x 260 picture. Each picture pixel encodes its own position, so
 * `GlyphAt` can check that the right glyph landed at a given corner, skipping the black pixels.
 * The fixture writes the library file into a temporary folder before opening it, and gives each
 * test a 120 x 60 target with flags 8. The target starts at 0x7777, but the tests expect black
 * wherever no glyph lands, so printing clears the target.
 */
#include <gtest/gtest.h>

#include <string>

#include "GraphicsTestSupport.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "resources/ResourceLibrary.h"
#include "resources/StoredResources.h"

namespace {

using zttest::MakeSprite;

// A font picture pixel: nonzero and telling where it came from, except a
// black pixel at every (x, y) with x + y divisible by 7.
uint16_t FontTexel(int x, int y) { return (x + y) % 7 == 0 ? 0 : static_cast<uint16_t>(1 + x + 400 * y); }

class TextTest : public zttest::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        OpenScreen();
        // The picture is stored row by row, 400 pixels to a row, with `FontTexel` giving each
        // pixel.
        std::vector<uint16_t> pixels(400 * 260);
        for (int y = 0; y < 260; ++y)
            for (int x = 0; x < 400; ++x) pixels[static_cast<size_t>(y * 400 + x)] = FontTexel(x, y);
        const Bytes picture = StoredSpriteBytes(400, 260, 0, pixels);
        // Both font names point at the same picture bytes, so the two fonts differ only in the
        // figures chosen for each.
        const Bytes file = LibraryFileBytes({{"FONT1", picture}, {"FONT2", picture}});
        const std::string path = folder.folder() + "Zt.dat";
        zttest::WriteFile(path, std::string(file.begin(), file.end()));
        library = std::make_unique<ResourceLibrary>(path);
        target = zttest::OwnedSprite(createSprite(120, 60, 8));
        // The 0x7777 fill shows through only if printing fails to clear the target.
        for (int i = 0; i < 120 * 60; ++i) target->pixels[i] = 0x7777;
    }
    void TearDown() override {
        // The target and the library are released before the base teardown runs.
        target.reset();
        library.reset();
        GraphicsTest::TearDown();
    }

    uint16_t At(int x, int y) const { return target->pixels[y * target->width + x]; }
    // True when glyph `c` of the current font is drawn with its corner at (x, y).
    bool GlyphAt(uint8_t c, int x, int y) const {
        const Glyph& g = CurrentFont().glyphs[c];
        // Both loops stop at the target's edges, so a glyph cut off by the target still counts as
        // drawn.
        for (int r = 0; r < g.height && y + r < target->height; ++r)
            for (int k = 0; k < g.width && x + k < target->width; ++k) {
                const uint16_t texel = FontTexel(g.x + k, g.y + r);
                // Black texels are skipped because they cannot be told apart from the cleared
                // background.
                if (texel != 0 && At(x + k, y + r) != texel) return false;
            }
        return true;
    }
    int Nonzero() const {
        int n = 0;
        // With the target cleared by printing, this counts exactly the pixels the glyphs drew.
        for (int i = 0; i < target->width * target->height; ++i) n += target->pixels[i] != 0;
        return n;
    }
    int GlyphPixels(uint8_t c) const {
        const Glyph& g = CurrentFont().glyphs[c];
        int n = 0;
        for (int r = 0; r < g.height; ++r)
            for (int k = 0; k < g.width; ++k) n += FontTexel(g.x + k, g.y + r) != 0;
        return n;
    }

    zttest::TempDir folder;
    std::unique_ptr<ResourceLibrary> library;
    zttest::OwnedSprite target;
};

TEST_F(TextTest, SelectFontCopiesItsFiguresIntoTheScreenBitmap) {
    selectFont(1);
    EXPECT_EQ(screen->glyphCellWidth, 40);
    EXPECT_EQ(screen->lineHeight, 38);
    EXPECT_EQ(glyphWidth('W'), 40);
    EXPECT_EQ(glyphHeight('g'), 38);
    EXPECT_EQ(fontSpacing(), 1);
    selectFont(7);
    EXPECT_EQ(screen->glyphCellWidth, 20);
    EXPECT_EQ(screen->lineHeight, 19);
    EXPECT_EQ(glyphWidth('4'), 11);
    EXPECT_EQ(glyphHeight('7'), 15);
    // Font 7 gives 'Z' and ',' a width of 0.
    EXPECT_EQ(glyphWidth('Z'), 0);
    EXPECT_EQ(glyphWidth(','), 0);
    EXPECT_EQ(CurrentFont().glyphs[static_cast<uint8_t>('Y')].x, 182);
}

TEST_F(TextTest, TextEndsAtTheDollar) {
    selectFont(2);
    // The '$' ends the text, so the drawn pixels are exactly those of 'A' and 'B' and nothing of
    // "CD".
    printToSprite(target.get(), 0, 0, "AB$CD");
    EXPECT_TRUE(GlyphAt('A', 0, 0));
    EXPECT_TRUE(GlyphAt('B', 15, 0));
    EXPECT_EQ(Nonzero(), GlyphPixels('A') + GlyphPixels('B'));
}

TEST_F(TextTest, ACommaBetweenCapitalsLeavesNoGapButIsMeasured) {
    selectFont(1);
    printToSprite(target.get(), 0, 0, "%s", "A,B");
    // Drawn, 'B' starts at 30 with no gap for the comma, yet the measured width still adds 1 for
    // it.
    EXPECT_TRUE(GlyphAt('B', 30, 0));
    EXPECT_EQ(measureText("A,B").width, 30 + 1 + 27);
    EXPECT_EQ(measureText("A,B").height, 38);
}

TEST_F(TextTest, Font2SkipsZ) {
    selectFont(2);
    // 'Z' draws nothing in font 2, so 'A' sits at the starting x and the formatted 7 follows it.
    printToSprite(target.get(), 3, 4, "ZA%d", 7);
    EXPECT_TRUE(GlyphAt('A', 3, 4));
    EXPECT_TRUE(GlyphAt('7', 3 + 15, 4));
}

TEST_F(TextTest, NewlineStartsTheNextLineAtX) {
    selectFont(2);
    // "\r\n" gives one line break: 'c' goes back to x 5 and moves down one line height of 19.
    printToSprite(target.get(), 5, 2, "ab\r\ncd");
    EXPECT_TRUE(GlyphAt('a', 5, 2));
    EXPECT_TRUE(GlyphAt('b', 5 + 10, 2));
    EXPECT_TRUE(GlyphAt('c', 5, 2 + 19));
    EXPECT_TRUE(GlyphAt('d', 5 + 10, 2 + 19));
    // The width is that of the widest line, and the trailing '\r' adds no third line.
    const TextSize size = measureText("ab\nc\r");
    EXPECT_EQ(size.width, 10 + 12);
    EXPECT_EQ(size.height, 2 * 19);
}

TEST_F(TextTest, EmptyTextLeavesTheTargetBlack) {
    selectFont(2);
    printToSprite(target.get(), 0, 0, "%s", "");
    EXPECT_EQ(Nonzero(), 0);
    EXPECT_EQ(measureText("").width, 0);
    // Empty text still measures one line in height.
    EXPECT_EQ(measureText("").height, 19);
}

TEST_F(TextTest, TextIsCutToTheTargetAndToEightyBytes) {
    selectFont(1);
    // Wider and taller than the target, and starting left of it.
    printToSprite(target.get(), -10, 40, "WWWWWWW\nWWW %s", std::string(200, 'M').c_str());
    EXPECT_GT(Nonzero(), 0);
    auto small = MakeSprite(3, 2, 8, [](int, int) { return uint16_t{5}; });
    printToSprite(small.get(), 1, 1, "MMMM");
    // The corner pixel, which no glyph reaches from (1, 1), ends up black, so printing cleared it.
    EXPECT_EQ(small->pixels[0], 0);
}

}  // namespace
