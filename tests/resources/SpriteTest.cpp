/*
 * Checks the sprite routines. readSprite parses a stored 18-byte header (period 6 bytes in, phase
 * 8 in, a 32-bit pixel byte count 10 in) followed by pixels; createSprite makes blank sprites;
 * convertTo555, setEffect and copyPalette change them. A sprite is one game block with its pixels
 * right after the Sprite struct, and freeSprite gives that block back.
 */
#include "resources/FileStream.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "resources/Palette.h"
#include "resources/Sprite.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

class SpriteTest : public ResourcesTest {
protected:
    Sprite* ReadBack(const Bytes& bytes) {
        FileStream file(WriteBytes("sprite.bin", bytes), StreamReading);
        return readSprite(file, static_cast<int32_t>(bytes.size()), "pic");
    }
};

TEST_F(SpriteTest, LoadingResetsPeriodAndPhaseAndKeepsTheRest) {
    Bytes stored = StoredSpriteBytes(3, 2, 0x41, {1, 2, 3, 4, 5, 0xF800});
    // Stored period 7 and phase 3 are replaced on load by 1 and 0, while the other fields come
    // through.
    PutU16(stored.data() + 6, 7);
    PutU16(stored.data() + 8, 3);
    Sprite* sprite = ReadBack(stored);
    EXPECT_EQ(sprite->width, 3);
    EXPECT_EQ(sprite->height, 2);
    EXPECT_EQ(sprite->flags, 0x41);
    EXPECT_EQ(sprite->period, 1);
    EXPECT_EQ(sprite->phase, 0);
    // size counts pixel bytes: 3 x 2 pixels at 2 bytes each is 12.
    EXPECT_EQ(sprite->size, 12);
    EXPECT_EQ(sprite->pixels, reinterpret_cast<uint16_t*>(sprite + 1));
    EXPECT_EQ(sprite->pixels[0], 1);
    EXPECT_EQ(sprite->pixels[5], 0xF800);
    freeSprite(sprite);
}

TEST_F(SpriteTest, CreateSpriteOfNoPixels) {
    Sprite* sprite = createSprite(0, 0, 8);
    EXPECT_EQ(sprite->size, 0);
    EXPECT_EQ(sprite->flags, 8);
    EXPECT_EQ(sprite->period, 1);
    EXPECT_EQ(sprite->phase, 0);
    EXPECT_EQ(sprite->pixels, reinterpret_cast<uint16_t*>(sprite + 1));
    // Even with no pixels, the sprite takes one block.
    EXPECT_EQ(resources.liveBlocks, 1);
    freeSprite(sprite);
}

TEST_F(SpriteTest, CreateSpriteHasRoomForItsPixels) {
    Sprite* sprite = createSprite(5, 3, 1);
    EXPECT_EQ(sprite->size, 30);
    // 5 x 3 pixels at 2 bytes make 30, and writing all 15 pixels checks that the block is that
    // large.
    for (int i = 0; i < 15; ++i) sprite->pixels[i] = static_cast<uint16_t>(i);  // within the block under ASan
    freeSprite(sprite);
    // A negative width fails in mallocGame, which still counts the refused block, so the counter
    // is reset.
    EXPECT_EQ(FailureOf([] { createSprite(-1, 3, 0); }), "\nmallocGame: Alloc memory error -1\n");
    resources.liveBlocks = 0;
}

TEST_F(SpriteTest, ConvertTo555KeepsRedAndBlue) {
    const std::vector<uint16_t> from = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0020, 0x0040, 0x0000};
    // Red's 5 bits move down one place and green drops its lowest bit, so 0x0020 becomes 0 and
    // 0x0040 becomes 0x0020. Blue stays as it is.
    const std::vector<uint16_t> to = {0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0000, 0x0020, 0x0000};
    Sprite* sprite = createSprite(static_cast<int16_t>(from.size()), 1, 0);
    std::copy(from.begin(), from.end(), sprite->pixels);
    convertTo555(sprite);
    EXPECT_EQ(std::vector<uint16_t>(sprite->pixels, sprite->pixels + from.size()), to);
    freeSprite(sprite);
}

// The flags before the call, the arguments to setEffect, and the fields expected after it.
struct EffectCase {
    uint16_t flagsBefore;
    uint16_t flags;
    int16_t period;
    int16_t phase;
    uint16_t flagsAfter;
    int16_t periodAfter;
    int16_t phaseAfter;
};

TEST_F(SpriteTest, SetEffect) {
    // New flags are ORed into the old ones, and a period of 0 becomes 1. A phase above the period
    // is cut to it, 31 to 30 and 5 to 1; an equal or negative phase is kept.
    const EffectCase cases[] = {
        {0, 0x200, 0, 5, 0x200, 1, 1},        // no period: 1, phase capped to it
        {0x08, 0x40, 30, 12, 0x48, 30, 12},   // earlier flags kept
        {0x40, 0, 20, 20, 0x40, 20, 20},      // phase equal to the period stays
        {0, 0, 30, 31, 0, 30, 30},
        {0, 0, 5, -2, 0, 5, -2},
    };
    Sprite* sprite = createSprite(1, 1, 0);
    for (const EffectCase& c : cases) {
        // One sprite serves every case, so its flags are reset before each call.
        sprite->flags = c.flagsBefore;
        setEffect(sprite, c.flags, c.period, c.phase);
        EXPECT_EQ(sprite->flags, c.flagsAfter);
        EXPECT_EQ(sprite->period, c.periodAfter);
        EXPECT_EQ(sprite->phase, c.phaseAfter);
    }
    freeSprite(sprite);
}

TEST_F(SpriteTest, CopyPaletteCopiesAllTriplets) {
    uint8_t from[PaletteSize], to[PaletteSize + 1] = {};
    for (int i = 0; i < PaletteSize; ++i) from[i] = static_cast<uint8_t>(i);
    // A guard byte one past PaletteSize shows that the copy stops at the palette's end.
    to[PaletteSize] = 0x55;
    copyPalette(to, from);
    EXPECT_TRUE(std::equal(from, from + PaletteSize, to));
    EXPECT_EQ(to[PaletteSize], 0x55);
}

struct BadSprite {
    const char* what;
    int16_t width;
    int16_t height;
    int32_t sizeField;
    int32_t entrySize;
};

TEST_F(SpriteTest, SpritesThatDoNotFitTheirBytesAreRejected) {
    const BadSprite cases[] = {
        {"pixels past the entry", 4, 4, 32, 18 + 30},
        {"size field past the entry", 2, 2, 100, 18 + 8},
        {"negative width", -2, 2, 8, 18 + 8},
        {"negative size field", 2, 2, -8, 18 + 8},
        {"entry shorter than a header", 0, 0, 0, 10},
    };
    for (const BadSprite& c : cases) {
        SCOPED_TRACE(c.what);
        // 64 pixels are stored, then the size field 10 bytes in is overwritten and the entry cut
        // to entrySize. 4 x 4 needs 32 pixel bytes but 18 + 30 leaves 30; a size of 100 runs past
        // the 8 bytes there; 10 bytes cannot hold the 18-byte header.
        Bytes stored = StoredSpriteBytes(c.width, c.height, 0, std::vector<uint16_t>(64, 0x1234));
        PutU32(stored.data() + 10, static_cast<uint32_t>(c.sizeField));
        stored.resize(static_cast<size_t>(c.entrySize));
        std::string text = FailureOf([&] { ReadBack(stored); });
        EXPECT_EQ(text.rfind("\nRead error! " + folder.folder() + "sprite.bin, entry \"pic\": ", 0), 0u) << text;
    }
}

TEST_F(SpriteTest, SizeFieldSmallerThanThePictureConvertsOnlyThatMany) {
    Bytes stored = StoredSpriteBytes(2, 1, 0, {0xFFFF, 0xFFFF});
    // The size field says 2 bytes, one pixel, so conversion stops after the first pixel and the
    // second keeps 0xFFFF.
    PutU32(stored.data() + 10, 2);
    Sprite* sprite = ReadBack(stored);
    convertTo555(sprite);
    EXPECT_EQ(sprite->pixels[0], 0x7FFF);
    EXPECT_EQ(sprite->pixels[1], 0xFFFF);
    freeSprite(sprite);
}

}  // namespace
}  // namespace zttest
