// The SDL backend's lost surface on SDL's "dummy" video driver, which needs
// no display: a reset renderer leaves the surface lost, the frame goes on
// without showing, and a restore makes the renderer and texture again.

#include <cstdlib>

#include "platform/sdl/SdlPlatform.h"
#include "support/TestSupport.h"

namespace {

using platform::SurfaceKind;
using platform::SurfaceLost;
using platform::SurfaceOk;

intptr_t IgnoreMessages(const platform::Message&) { return 0; }

class SdlLostSurfaceTest : public ::testing::TestWithParam<SDL_EventType> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_NE(machine.createWindow("Zt", IgnoreMessages, nullptr), 0);
        ASSERT_EQ(machine.setVideoMode(320, 200, 16), SurfaceOk);
        ASSERT_EQ(machine.createSurfaces(), SurfaceOk);
    }
    // Sends the reset the way the video driver does and lets the machine see it.
    void reset() {
        SDL_Event event{};
        event.type = GetParam();
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        platform::Message message;
        while (machine.getMessage(message)) {
        }
    }
    // One frame as the display draws it: clear, lock, unlock, flip.
    void drawFrame() {
        uint16_t* pixels = nullptr;
        int32_t pitch = 0;
        EXPECT_EQ(machine.colourFill(0x1234), SurfaceOk);
        EXPECT_EQ(machine.lockBackBuffer(pixels, pitch), SurfaceOk);
        EXPECT_EQ(pixels[0], 0x1234);
        EXPECT_EQ(machine.unlockBackBuffer(), SurfaceOk);
        EXPECT_EQ(machine.flip(), SurfaceOk);
    }

    platform::SdlPlatform machine;
};

TEST_P(SdlLostSurfaceTest, TheFrameGoesOnWhileLostAndARestoreBringsItBack) {
    reset();
    EXPECT_EQ(machine.isLost(SurfaceKind::Primary), SurfaceLost);
    drawFrame();
    EXPECT_EQ(machine.restore(SurfaceKind::Primary), SurfaceOk);
    EXPECT_EQ(machine.isLost(SurfaceKind::BackBuffer), SurfaceOk);
    drawFrame();
}

INSTANTIATE_TEST_SUITE_P(Resets, SdlLostSurfaceTest,
                         ::testing::Values(SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET));

}  // namespace
