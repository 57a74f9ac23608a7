#pragma once
// The game-flow tests that draw or read keys: a headless 16-bit screen,
// optionally the generated library with the first font, and key presses
// delivered the way the message loop delivers them.

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/Font.h"
#include "main/headless/HeadlessGame.h"
#include "resources/ResourceLibrary.h"
#include "shell/Display.h"
#include "support/TestSupport.h"

namespace zttest {

class ScreenTest : public HeadlessTest {
protected:
    void TearDown() override {
        machine().setIdle(nullptr);
        library_.reset();
        screen_.reset();
    }

    // A width x height screen (5-6-5 pixels unless `rgb555`), cleared to 0;
    // it takes the place of the test's screen and library, if any.
    void OpenScreen(int32_t width, int32_t height, bool rgb555 = false) {
        library_.reset();
        screen_.reset();
        screen_ = std::make_unique<HeadlessScreen>(width, height, rgb555);
        DisplayClear(0);
    }
    // The generated library, with FONT1 for the text; its pictures in the
    // screen's pixel format.
    void OpenLibrary() {
        library_ = std::make_unique<ResourceLibrary>(std::string(ZT_GAME_ROOT) + "/data/Zt.dat");
        selectFont(1);
    }

    // The number of pixels that are not 0 in [x0, x1) x [y0, y1).
    int Lit(int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) lit += machine().pixel(x, y) != 0;
        return lit;
    }

    // Presses the keys and lets the game see the key messages, as the
    // message loop does before a frame.
    void Press(const std::vector<int>& keys) {
        for (int key : keys) machine().press(key);
        Deliver();
    }
    void Deliver() {
        platform::Message message;
        while (machine().getMessage(message)) {
        }
    }
    // The player lets go of the keys the first time the game waits for
    // input (a flush waiting for every key to be up).
    void ReleaseWhenWaited(std::vector<int> keys) {
        machine().setIdle([keys, done = false](platform::HeadlessPlatform& m) mutable {
            if (done) return;
            done = true;
            for (int key : keys) m.release(key);
        });
    }
    // What `read` returns with the keys pressed, let go of once it waits.
    int32_t WhilePressed(const std::vector<int>& keys, int32_t (*read)()) {
        Press(keys);
        ReleaseWhenWaited(keys);
        const int32_t result = read();
        Deliver();
        return result;
    }

private:
    std::unique_ptr<HeadlessScreen> screen_;
    std::unique_ptr<ResourceLibrary> library_;
};

}  // namespace zttest
