// The brightness a frame is shown at: each colour field times level / 4,
// limited to its largest value, in both pixel layouts; the frame the game
// drew stays as it is.

#include "platform/ShownBrightness.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace {

using platform::ShownBrightness;

TEST(ShownBrightnessTest, ScalesEachFieldAndLimitsIt) {
    struct Case {
        int level;
        bool rgb555;
        uint16_t from, to;
    };
    const Case cases[] = {
        {4, false, 0x8410, 0x8410},  // as drawn
        {2, false, 0x8410, 0x4208},  // 16, 32, 16 halved
        {8, false, 0x8410, 0xFFFF},  // doubled to the largest of every field
        {6, false, 0x0821, 0x0821},  // 1 x 1.5 truncates to 1 in every field
        {1, false, 0xFFFF, 0x39E7},  // 31, 63, 31 a quarter: 7, 15, 7
        {8, true, 0x4210, 0x7FFF},   // 5-5-5: 16, 16, 16 doubled, limited to 31
        {3, true, 0x7FFF, 0x5EF7},   // 31 x 3 / 4 = 23 in every field
        {9, false, 0x1234, 0x1234},  // a level out of range shows the frame as drawn
    };
    for (const Case& c : cases) {
        ShownBrightness brightness;
        brightness.set(c.level);
        uint16_t shown = 0;
        brightness.apply(&c.from, &shown, 1, c.rgb555);
        EXPECT_EQ(shown, c.to) << c.level << " " << c.rgb555 << " " << c.from;
    }
}

TEST(ShownBrightnessTest, AFlipShowsTheFrameAtTheBrightnessAndKeepsTheFrame) {
    platform::HeadlessPlatform machine;
    ASSERT_EQ(machine.setVideoMode(4, 2, 16), platform::SurfaceOk);
    ASSERT_EQ(machine.createSurfaces(), platform::SurfaceOk);
    uint16_t* pixels = nullptr;
    int32_t pitch = 0;
    ASSERT_EQ(machine.lockBackBuffer(pixels, pitch), platform::SurfaceOk);
    pixels[1] = 0x8410;
    machine.unlockBackBuffer();
    machine.setBrightness(2);
    machine.flip();
    EXPECT_EQ(machine.shownPixel(1, 0), 0x4208);
    EXPECT_EQ(machine.pixel(1, 0), 0x8410);
    machine.setBrightness(4);
    machine.flip();
    EXPECT_EQ(machine.shownPixel(1, 0), 0x8410);
}

}  // namespace
