/*
 * Checks readFlic and the frame lookups on sequences built in memory, written to a file and read
 * back as entry "walk". Frames are grouped by direction, with angleStep degrees and
 * framesPerDirection frames each, so frame j of the direction an angle picks is table index
 * direction * framesPerDirection + j. nextFrame, frameAt and frameInfo all resolve through that
 * index.
 */
#include "resources/FileStream.h"
#include "resources/Flic.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

// A stored sequence whose frame i is a 1 x 1 sprite of pixel value 100 + i,
// delay 10 + i and offset (i, -i).
Bytes NumberedFlic(int16_t angleStep, int16_t framesPerDirection, int count, uint16_t storedFlags = 0) {
    // Numbering pixel, delay and offset by position lets each test tell from PixelOf which stored
    // frame a lookup returned.
    std::vector<StoredFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(StoredFrame{static_cast<int16_t>(10 + i), static_cast<int16_t>(i), static_cast<int16_t>(-i),
                                     StoredSpriteBytes(1, 1, storedFlags, {static_cast<uint16_t>(100 + i)})});
    return StoredFlicBytes(angleStep, framesPerDirection, frames);
}

class FlicTest : public ResourcesTest {
protected:
    void TearDown() override {
        // Freed before the base TearDown runs, because that one expects the live block count to be
        // back at zero.
        if (flic != nullptr) freeGame(flic);
        ResourcesTest::TearDown();
    }
    Flic* ReadBack(const Bytes& bytes) {
        FileStream file(WriteBytes("flic.bin", bytes), StreamReading);
        // Failures quote the entry name given here, as the rejected-sequence test checks.
        return readFlic(file, static_cast<int32_t>(bytes.size()), "walk");
    }
    // Undoes the 100 added by NumberedFlic, so the result is the frame's index in the table.
    int PixelOf(const FlicFrameInfo& info) { return info.sprite->pixels[0] - 100; }

    Flic* flic = nullptr;
};

TEST_F(FlicTest, LoadingLaysOutFramesAndKeysEverySprite) {
    // Sixteen frames make eight directions of 45 degrees. Stored flags 0x41 must come out as
    // SpriteKeyed on every frame.
    Bytes stored = NumberedFlic(45, 2, 16, 0x41);
    // Offset 12 skips the header and 160 skips a table of 16 entries of 10 bytes, which reaches
    // the first sprite; its period field is 6 bytes in. The frame keeps this 7, whereas SpriteTest
    // expects readSprite alone to reset the period to 1.
    PutU16(stored.data() + 12 + 160 + 6, 7);  // first frame's stored period
    flic = ReadBack(stored);
    EXPECT_EQ(flic->angleStep, 45);
    EXPECT_EQ(flic->framesPerDirection, 2);
    EXPECT_EQ(flic->count, 16);
    EXPECT_EQ(flic->frames[0].sprite->period, 7);
    for (int i = 0; i < flic->count; ++i) {
        const FlicFrame& frame = flic->frames[i];
        EXPECT_EQ(frame.sprite->flags, SpriteKeyed);
        EXPECT_EQ(frame.sprite->pixels[0], 100 + i);
        EXPECT_EQ(frame.delay, 10 + i);
        EXPECT_EQ(frame.x, i);
        EXPECT_EQ(frame.y, -i);
    }
}

TEST_F(FlicTest, DirectionOfAnAngle) {
    flic = ReadBack(NumberedFlic(45, 2, 16));
    // Angles round to the nearest 45. So 22 stays in direction 0 while 23 moves to direction 1,
    // frame 2; 337 rounds to 315, direction 7, frame 14; 350 and 359 round to 360 and wrap to
    // direction 0.
    const std::pair<int16_t, int> cases[] = {{10, 0}, {22, 0}, {23, 2}, {350, 0}, {337, 14}, {180, 8}, {359, 0}};
    for (auto [angle, first] : cases) {
        EXPECT_EQ(FirstFrameOfAngle(flic, angle), first) << angle;
        EXPECT_EQ(PixelOf(frameAt(flic, 0, angle)), first) << angle;
    }
}

TEST_F(FlicTest, OneDirectionIgnoresTheAngle) {
    // An angle step of 0 gives one direction, so frame 2 is table index 2 for any angle.
    flic = ReadBack(NumberedFlic(0, 3, 3));
    EXPECT_EQ(PixelOf(frameInfo(flic, 2, 270)), 2);
}

TEST_F(FlicTest, NextFrameWrapsThroughMinusOne) {
    flic = ReadBack(NumberedFlic(45, 2, 16));
    // Angle 23 picks direction 1, which is table frames 2 and 3. Stepping from frame 1, the
    // direction's last, gives no sprite and sets frame to -1. The following step starts again at
    // frame 0.
    int16_t frame = 1;
    FlicFrameInfo info = nextFrame(flic, 23, frame);
    EXPECT_EQ(info.sprite, nullptr);
    EXPECT_EQ(frame, -1);
    info = nextFrame(flic, 23, frame);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(PixelOf(info), 2);
    EXPECT_EQ(info.x, 2);
    EXPECT_EQ(info.y, -2);
    EXPECT_EQ(info.delay, 12);
    info = nextFrame(flic, 23, frame);
    EXPECT_EQ(PixelOf(info), 3);
}

TEST_F(FlicTest, FramesAreClampedIntoTheDirection) {
    flic = ReadBack(NumberedFlic(45, 2, 16));
    // Frames are clamped to 0 .. framesPerDirection - 1. So -5 becomes 0 and 9 becomes 1, which
    // are table frames 2 and 3.
    EXPECT_EQ(PixelOf(frameAt(flic, -5, 23)), 2);
    EXPECT_EQ(PixelOf(frameAt(flic, 9, 23)), 3);
    FlicFrameInfo info = frameInfo(flic, 9, 23);
    EXPECT_EQ(info.x, 3);
    EXPECT_EQ(info.delay, 13);
}

TEST_F(FlicTest, FramesPastTheCountAreThrown) {
    // Six frames at 4 per direction means direction 1 starts at index 4 and holds only two frames.
    // Frame 2 would be index 6 and frame 3 index 7, both past the count, and each call reports its
    // own check.
    flic = ReadBack(NumberedFlic(180, 4, 6));
    int16_t frame = 1;
    EXPECT_EQ(FailureOf([&] { nextFrame(flic, 180, frame); }), "Flic: j >= fl->count");
    EXPECT_EQ(FailureOf([&] { frameAt(flic, 2, 180); }), "Flic: j>=fl->count || j < 0");
    EXPECT_EQ(FailureOf([&] { frameInfo(flic, 3, 180); }), "Flic: j>=fl->count");
    EXPECT_EQ(PixelOf(frameInfo(flic, 1, 180)), 5);
}

TEST_F(FlicTest, NegativeAnglesNeverReachBeforeTheTable) {
    flic = ReadBack(NumberedFlic(45, 2, 16));
    // At -90 no call reaches a frame: both fail on the table's upper bound instead.
    int16_t frame = -1;
    EXPECT_EQ(FailureOf([&] { nextFrame(flic, -90, frame); }), "Flic: j >= fl->count");
    EXPECT_EQ(FailureOf([&] { frameInfo(flic, 0, -90); }), "Flic: j>=fl->count");
}

TEST_F(FlicTest, ConvertingReachesEveryFrame) {
    std::vector<StoredFrame> frames = {{1, 0, 0, StoredSpriteBytes(1, 1, 0, {0xFFFF})},
                                       {1, 0, 0, StoredSpriteBytes(2, 1, 0, {0xF800, 0x07E0})}};
    flic = ReadBack(StoredFlicBytes(0, 2, frames));
    // Every frame's sprite is converted: 0xFFFF to 0x7FFF in the first frame, 0xF800 to 0x7C00 and
    // 0x07E0 to 0x03E0 in the second.
    convertFlicTo555(flic);
    EXPECT_EQ(flic->frames[0].sprite->pixels[0], 0x7FFF);
    EXPECT_EQ(flic->frames[1].sprite->pixels[0], 0x7C00);
    EXPECT_EQ(flic->frames[1].sprite->pixels[1], 0x03E0);
}

// One damaged sequence: value is written at patchAt, with the patch skipped when value is 0, and
// cutBytes are taken off the end.
struct BadFlic {
    const char* what;
    size_t patchAt;   // little-endian 16-bit value written there (if what needs it)
    uint16_t value;
    int cutBytes;     // bytes taken off the end
};

TEST_F(FlicTest, SequencesThatRunPastTheirBytesAreRejected) {
    // Two frames of 2 x 1 pixels: header 12, table 20, sprites at 32 and 54.
    const BadFlic cases[] = {
        {"shorter than a header", 0, 0, 66},
        {"negative count", 4, 0xFFFF, 0},
        {"table past the entry", 4, 40, 0},
        {"more frames than stored", 4, 3, 0},
        {"last frame's pixels cut", 0, 0, 1},
        {"frame picture larger than its size", 54, 3, 0},
        {"frame size field past the entry", 64, 200, 0},
    };
    for (const BadFlic& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<StoredFrame> frames = {{1, 0, 0, StoredSpriteBytes(2, 1, 0, {1, 2})},
                                           {1, 0, 0, StoredSpriteBytes(2, 1, 0, {3, 4})}};
        // Each sprite is an 18-byte header plus 4 pixel bytes, 22 in all, so 32 + 44 gives 76.
        // Cutting 66 bytes leaves 10, fewer than the 12-byte header. Offset 4 holds the frame
        // count: 0xFFFF reads as -1, and 40 frames need a 400-byte table. Offset 54 starts the
        // second sprite, and 64 is that sprite's size field, 10 bytes in.
        Bytes stored = StoredFlicBytes(0, 2, frames);
        ASSERT_EQ(stored.size(), 76u);
        if (c.value != 0) PutU16(stored.data() + c.patchAt, c.value);
        stored.resize(stored.size() - static_cast<size_t>(c.cutBytes));
        std::string text = FailureOf([&] { ReadBack(stored); });
        // Only the prefix is compared. rfind at position 0 returns 0 when the text starts with the
        // read error, path and entry name, and the detail that follows differs by case.
        EXPECT_EQ(text.rfind("\nRead error! " + folder.folder() + "flic.bin, entry \"walk\": ", 0), 0u) << text;
    }
}

}  // namespace
}  // namespace zttest
