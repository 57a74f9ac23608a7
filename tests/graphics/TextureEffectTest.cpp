#include <gtest/gtest.h>

#include <vector>

#include "GraphicsTestSupport.h"
#include "graphics/TextureEffect.h"
#include "resources/GameAllocator.h"

namespace {

using zttest::MakeSprite;

// Rows "1 2 3 4" and "5 6 7 8".
zttest::OwnedSprite Picture(uint16_t flags, int16_t period, int16_t phase) {
    auto sprite = MakeSprite(4, 2, flags, [](int x, int y) { return static_cast<uint16_t>(1 + x + 4 * y); });
    sprite->period = period;
    sprite->phase = phase;
    return sprite;
}

std::vector<int> Texels(const Sprite& sprite) {
    const uint16_t* texels = TextureTexels(sprite);
    return std::vector<int>(texels, texels + 8);
}

class TextureEffectTest : public zttest::GraphicsTest {};

TEST_F(TextureEffectTest, EveryDirectionWithAndWithoutWrap) {
    const struct {
        uint16_t flags;
        int16_t period, phase;
        std::vector<int> expected;
    } cases[] = {
        {0, 4, 1, {1, 2, 3, 4, 5, 6, 7, 8}},            // no effect
        {0x40, 4, 1, {0, 1, 2, 3, 0, 5, 6, 7}},         // right by a pixel, black
        {0x400, 4, 1, {4, 1, 2, 3, 8, 5, 6, 7}},        // right, wrapping
        {0x40, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8}},         // phase 0: in place
        {0x40, 4, 4, {0, 0, 0, 0, 0, 0, 0, 0}},         // phase = period: a whole row
        {0x400, 4, 4, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0x80, 4, 1, {2, 3, 4, 0, 6, 7, 8, 0}},         // left
        {0x800, 4, 1, {2, 3, 4, 1, 6, 7, 8, 5}},
        {0x800, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0x100, 2, 1, {0, 0, 0, 0, 1, 2, 3, 4}},        // down
        {0x1000, 2, 1, {5, 6, 7, 8, 1, 2, 3, 4}},
        {0x100, 2, 2, {0, 0, 0, 0, 0, 0, 0, 0}},
        {0x1000, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0x200, 2, 1, {5, 6, 7, 8, 0, 0, 0, 0}},        // up
        {0x2000, 2, 1, {5, 6, 7, 8, 1, 2, 3, 4}},
        {0x2000, 2, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0x440, 4, 1, {4, 1, 2, 3, 8, 5, 6, 7}},        // right comes first
        {0x40, -3, 9, {0, 0, 0, 0, 0, 0, 0, 0}},        // a bad period counts as 1; the move stops at a row
    };
    for (const auto& c : cases) {
        graphics.reset();
        auto sprite = Picture(c.flags, c.period, c.phase);
        EXPECT_EQ(Texels(*sprite), c.expected) << std::hex << c.flags << std::dec << " " << c.period << "/" << c.phase;
    }
}

// A frame drawn between two logic steps moves the picture part of a step;
// rounded down to a whole pixel, and no fraction changes nothing.
TEST_F(TextureEffectTest, AFractionOfAStepMovesPartOfTheWay) {
    const struct {
        uint16_t flags;
        int16_t period, phase, fraction;
        std::vector<int> expected;
    } cases[] = {
        {0x400, 1, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0x400, 1, 0, 64, {4, 1, 2, 3, 8, 5, 6, 7}},     // a quarter of four pixels
        {0x400, 1, 0, 128, {3, 4, 1, 2, 7, 8, 5, 6}},    // half
        {0x400, 1, 0, 255, {2, 3, 4, 1, 6, 7, 8, 5}},    // almost the whole row: three pixels
        {0x400, 4, 1, 128, {4, 1, 2, 3, 8, 5, 6, 7}},    // one and a half pixels: one
        {0x400, 2, 1, 128, {2, 3, 4, 1, 6, 7, 8, 5}},    // three pixels
        {0x40, 2, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0}},       // the period reached is still a whole row
        {0x1000, 1, 0, 128, {5, 6, 7, 8, 1, 2, 3, 4}},   // down by half of two rows
        {0x1000, 2, 0, 128, {1, 2, 3, 4, 5, 6, 7, 8}},   // half a row: rows move whole
        {0x800, 1, 0, 128, {3, 4, 1, 2, 7, 8, 5, 6}},    // left
    };
    for (const auto& c : cases) {
        graphics.reset();
        auto sprite = Picture(c.flags, c.period, c.phase);
        sprite->phaseFraction = c.fraction;
        EXPECT_EQ(Texels(*sprite), c.expected) << std::hex << c.flags << std::dec << " " << c.period << "/" << c.phase
                                               << "+" << c.fraction;
    }
}

TEST_F(TextureEffectTest, TheScratchImageIsReusedForTheSamePictureAndPhase) {
    auto sprite = Picture(0x400, 4, 1);
    EXPECT_EQ(Texels(*sprite)[0], 4);
    sprite->pixels[3] = 99;
    EXPECT_EQ(Texels(*sprite)[0], 4);  // the same picture and phase: not rebuilt
    sprite->phase = 2;
    EXPECT_EQ(Texels(*sprite)[1], 99);
    sprite->period = 2;
    sprite->phase = 1;
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{3, 99, 1, 2, 7, 8, 5, 6}));
    sprite->pixels[3] = 42;
    sprite->phaseFraction = 128;  // the same step, further along: rebuilt
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{2, 3, 42, 1, 6, 7, 8, 5}));
}

// Whatever decides the image takes part: another effect or period on the
// same pixels at the same phase, or a picture freed since (whose address a
// new picture may have taken), builds the image anew.
TEST_F(TextureEffectTest, TheScratchImageIsBuiltAnewWhenAnythingThatDecidesItChanges) {
    auto sprite = Picture(0x400, 4, 1);
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{4, 1, 2, 3, 8, 5, 6, 7}));
    sprite->flags = 0x800;  // left, wrapping, same phase
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{2, 3, 4, 1, 6, 7, 8, 5}));
    sprite->period = 2;  // half the period: two pixels a step
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{3, 4, 1, 2, 7, 8, 5, 6}));
    sprite->pixels[2] = 77;
    freeGame(mallocGame(16));  // a level's pictures released
    EXPECT_EQ(Texels(*sprite), (std::vector<int>{77, 4, 1, 2, 7, 8, 5, 6}));
}

}  // namespace
