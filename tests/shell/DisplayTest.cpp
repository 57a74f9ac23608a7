/*
 * Tests the headless display layer. Starting it and setting a mode fill the frame buffer view and
 * pick the 555 or 565 pixel format. Lock and unlock mark a frame as drawn, and only drawn frames
 * are flipped. Lost surfaces are restored with a bounded number of tries, and palettes are scaled
 * by brightness into the frame header's colour table. Failures are thrown as GameError, and
 * thrownText turns them into text for comparison.
 */
#include "shell/Display.h"

#include "graphics/FrameBufferView.h"
#include "graphics/PixelFormat.h"
#include "shell/FrameHeader.h"
#include "startup/Messages.h"
#include "support/TestSupport.h"

namespace {

class DisplayTest : public zttest::HeadlessTest {
protected:
    // Starts the display before setting the mode, as every test here needs, and returns the mode's
    // pixel base.
    uint16_t* start(int width = 320, int height = 200) {
        DisplayStart(1);
        return DisplaySetMode(width, height, 16);
    }
    static std::string thrownText(void (*call)()) {
        try {
            call();
        } catch (const GameError& error) {
            return error.text;
        }
        // A call that throws nothing returns a text no error carries, so the comparison fails
        // visibly.
        return "(nothing thrown)";
    }
};

TEST_F(DisplayTest, SetModeFillsTheFrameViewAndPicksTheFormat) {
    machine().rgb555 = true;
    uint16_t* base = start(320, 200);
    EXPECT_EQ(base, FrameBufferView.pixelBase);
    EXPECT_EQ(pixelFormat, PixelFormat555);
    EXPECT_EQ(FrameBufferView.pitchPixels, machine().bytePitch() / 2);
    // Rows lie pitchPixels apart, and the pitch is the machine's byte pitch halved for two-byte
    // pixels.
    EXPECT_EQ(FrameBufferView.rows[199], base + 199 * FrameBufferView.pitchPixels);
    // White sets all 15 colour bits in 555 and all 16 in 565, as the 640x480 start below shows.
    EXPECT_EQ(StandardColours.white, 0x7FFF);
    EXPECT_FALSE(display.frameDrawn);

    machine().rgb555 = false;
    start(640, 480);
    EXPECT_EQ(pixelFormat, PixelFormat565);
    EXPECT_EQ(StandardColours.white, 0xFFFF);
    EXPECT_EQ(StandardColours.colour[7], rgb16(0xC0C0C0));
}

TEST_F(DisplayTest, StandardColoursInBothFormats) {
    pixelFormat = PixelFormat565;
    EXPECT_EQ(rgb16(0xFF0000), 0xF800);
    EXPECT_EQ(rgb16(0x00FF00), 0x07E0);
    EXPECT_EQ(rgb16(0x0000FF), 0x001F);
    // 0x80 keeps its top five bits for red, giving 16, and its top six for green, giving 32.
    EXPECT_EQ(rgb16(0x808000), (16 << 11) | (32 << 5));
    pixelFormat = PixelFormat555;
    EXPECT_EQ(rgb16(0xFF0000), 0x7C00);
    EXPECT_EQ(rgb16(0x00FF00), 0x03E0);
    // Worked: 0xC0 >> 3 = 24 for red and 0x40 >> 3 = 8 for green.
    EXPECT_EQ(rgb16(0xC04000), (24 << 10) | (8 << 5));
}

TEST_F(DisplayTest, TheLockIsOneFlag) {
    start();
    DisplayLock();
    // A second lock goes no deeper, so one unlock releases it and a further unlock is ignored.
    DisplayLock();
    EXPECT_TRUE(machine().backBufferLocked);
    DisplayUnlock();
    EXPECT_FALSE(display.locked);
    EXPECT_FALSE(machine().backBufferLocked);
    DisplayUnlock();  // nothing to do
}

TEST_F(DisplayTest, OnlyDrawnFramesAreFlipped) {
    start();
    DisplayFlipIfDrawn();
    EXPECT_EQ(machine().flips, 0);
    DisplayLock();
    DisplayUnlock();
    // Only the lock and unlock between the two calls mark the frame drawn; the flip clears the
    // mark, so the second call does nothing.
    DisplayFlipIfDrawn();
    DisplayFlipIfDrawn();
    EXPECT_EQ(machine().flips, 1);
}

TEST_F(DisplayTest, ClearFillsTheBackBuffer) {
    start();
    DisplayClear(0x1234);
    EXPECT_EQ(machine().pixel(0, 0), 0x1234);
    EXPECT_EQ(machine().pixel(319, 199), 0x1234);
}

TEST_F(DisplayTest, LostSurfacesAreRestoredBeforeUse) {
    start();
    machine().loseSurfaces();
    DisplayRestoreLost();
    // One restore each for the primary and the back buffer.
    EXPECT_EQ(machine().restores, 2);
    EXPECT_EQ(machine().isLost(platform::SurfaceKind::BackBuffer), platform::SurfaceOk);

    machine().loseSurfaces();
    DisplayLock();  // restores the back buffer itself
    DisplayUnlock();
    DisplayFlipIfDrawn();  // and the primary before flipping
    EXPECT_EQ(machine().flips, 1);
}

TEST_F(DisplayTest, ASurfaceThatStaysLostIsTriedTenTimes) {
    start();
    machine().restoreWorks = false;
    machine().loseSurfaces();
    DisplayRestoreLost();
    // Ten tries for each of the two surfaces make 20; the back buffer stays lost, so its next use
    // throws.
    EXPECT_EQ(machine().restores, 20);
    EXPECT_EQ(thrownText([] { DisplayClear(0); }), "DDraw error code: 450");
}

TEST_F(DisplayTest, ARestoreThatFailedIsTriedAgainOnTheNextFrame) {
    start();
    machine().restoreWorks = false;
    machine().loseSurfaces();
    DisplayRestoreLost();
    machine().restoreWorks = true;
    DisplayRestoreLost();
    // The second call restores both surfaces on its first try: 20 + 2 = 22.
    EXPECT_EQ(machine().restores, 22);
    DisplayClear(0);
    DisplayLock();
    DisplayUnlock();
    DisplayFlipIfDrawn();
    EXPECT_EQ(machine().flips, 1);
}

TEST_F(DisplayTest, FailuresThrowTheirTexts) {
    EXPECT_EQ(thrownText([] { DisplayStart(0); }), "Exception: SetCooperativeLevel");
    start();
    machine().loseSurfaces();
    display.surfaces = false;
    EXPECT_EQ(thrownText([] { DisplayRestoreLost(); }), "DDraw restore error: Serface=NIL");
    machine().refuseModes = true;
    EXPECT_EQ(thrownText([] { DisplaySetMode(320, 200, 16); }), "Video mode not supported");
}

TEST_F(DisplayTest, DamageOverlayColoursADiagonalGrid) {
    start(8, 4);
    DisplayDamageOverlay(0xF800, 2);
    // With step 2, every second row is coloured at every second pixel, and the coloured columns
    // shift by one from one coloured row to the next.
    const char* expected[4] = {".x.x.x.x", "........", "x.x.x.x.", "........"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(machine().pixel(x, y), expected[y][x] == 'x' ? 0xF800 : 0) << x << "," << y;
}

TEST_F(DisplayTest, PaletteScalesByBrightness) {
    uint8_t palette[768] = {};
    palette[0] = 40;  // red of colour 0
    palette[4] = 20;  // green of colour 1
    palette[767] = 63;
    DisplayPalette(8, palette);
    EXPECT_EQ(FrameHeader.colourTable[2], 63 * 4);   // 40 * 8 / 4 = 80, limited to 63
    EXPECT_EQ(FrameHeader.colourTable[5], 40 * 4);   // 20 * 2
    EXPECT_EQ(FrameHeader.colourTable[255 * 4], 63 * 4);  // blue first
    DisplayPalette(1, palette);
    // At level 1: 40 * 1 / 4 = 10.
    EXPECT_EQ(FrameHeader.colourTable[2], 10 * 4);
    // The fourth byte of colour 0's entry stays zero.
    EXPECT_EQ(FrameHeader.colourTable[3], 0);
    DisplayPalette(4, palette);
    EXPECT_EQ(FrameHeader.colourTable[2], 40 * 4);
}

TEST_F(DisplayTest, FlashPaletteTintsRed) {
    uint8_t palette[768] = {63, 63, 63, 10, 10, 10, 1, 3, 0};
    uint8_t tinted[768];
    FlashPalette(palette, tinted);
    // A bright white keeps full red while green and blue drop from 63 to 48; a dim grey gains red,
    // 10 becoming 15, while green and blue drop to 8; the third colour comes out unchanged.
    EXPECT_EQ((std::vector<int>{tinted[0], tinted[1], tinted[2]}), (std::vector<int>{63, 48, 48}));
    EXPECT_EQ((std::vector<int>{tinted[3], tinted[4], tinted[5]}), (std::vector<int>{15, 8, 8}));
    EXPECT_EQ((std::vector<int>{tinted[6], tinted[7], tinted[8]}), (std::vector<int>{1, 3, 0}));
}

}  // namespace
