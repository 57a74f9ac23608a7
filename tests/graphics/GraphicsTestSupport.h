#pragma once
// Shared by the drawing tests: a headless 320 x 200 screen (5-6-5 unless a
// test asks for 5-5-5) with the screen bitmap over it, locked, and sprites
// that give their blocks back.

#include <functional>
#include <memory>

#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/ScreenBitmap.h"
#include "resources/ResourcesState.h"
#include "resources/Sprite.h"
#include "shell/Display.h"
#include "support/TestSupport.h"
#include "world/LightTables.h"

namespace zttest {

struct SpriteFree {
    void operator()(Sprite* sprite) const { freeSprite(sprite); }
};
using OwnedSprite = std::unique_ptr<Sprite, SpriteFree>;

// A sprite whose pixel (x, y) is texel(x, y), stored row by row.
inline OwnedSprite MakeSprite(int16_t width, int16_t height, uint16_t flags,
                              const std::function<uint16_t(int, int)>& texel) {
    OwnedSprite sprite(createSprite(width, height, flags));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) sprite->pixels[y * width + x] = texel(x, y);
    return sprite;
}

class GraphicsTest : public HeadlessTest {
protected:
    void SetUp() override { HeadlessTest::SetUp(); }
    void TearDown() override {
        screen.reset();
        graphics.reset();
        light.reset();
        EXPECT_EQ(resources.liveBlocks, 0);
    }

    // Sets a width x height mode, makes the screen bitmap over it with the
    // whole screen as clip rectangle, and locks the back buffer.
    void OpenScreen(int width = 320, int height = 200, bool rgb555 = false) {
        graphics.reset();
        light.reset();
        machine().rgb555 = rgb555;
        DisplayStart(1);
        uint16_t* base = DisplaySetMode(width, height, 16);
        screen = std::make_unique<ScreenBitmap>(base);
        screen->setClip(0, 0, width, height);
        DisplayLock();
    }

    static uint16_t& Pixel(int x, int y) { return FrameBufferView.rows[y][x]; }
    // Fills the whole screen with one colour.
    void Paint(uint16_t colour) {
        for (int y = 0; y < screen->height; ++y)
            for (int x = 0; x < screen->width; ++x) Pixel(x, y) = colour;
    }

    std::unique_ptr<ScreenBitmap> screen;
};

}  // namespace zttest
