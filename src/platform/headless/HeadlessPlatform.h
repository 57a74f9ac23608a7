#pragma once
// The machine tests and batch tools run on: keys pressed by the caller, a
// clock that moves only when asked (sleepMs or advance), a surface in plain
// memory, and a record of message boxes and flips.

#include <functional>
#include <string>
#include <vector>

#include "platform/BasicPlatform.h"
#include "platform/headless/HeadlessAudio.h"

namespace platform {

struct RecordedMessageBox {
    Window owner;
    std::string text;
    std::string caption;
    MessageBoxIcon icon;
};

class HeadlessPlatform : public BasicPlatform {
public:
    HeadlessPlatform();

    // Clock.
    uint32_t tickCountMs() override { return clockMs_; }
    uint32_t timeMs() override { return clockMs_; }
    void sleepMs(uint32_t ms) override { clockMs_ += ms; }
    void advance(uint32_t ms) { clockMs_ += ms; }
    void setClock(uint32_t ms) { clockMs_ = ms; }

    // Keyboard, as a player would press it.
    void press(int vk) { keyEvent(vk, true); }
    void release(int vk) { keyEvent(vk, false); }
    void tap(int vk) { press(vk); release(vk); }
    // The mouse, as a player would move it.
    void moveMouse(int32_t dx, int32_t dy) {
        mouseX_ += dx;
        mouseY_ += dy;
    }
    // As on the real machine, a mouse that is not captured moves nothing.
    void takeMouseMotion(int32_t& dx, int32_t& dy) override {
        dx = mouseCaptured ? mouseX_ : 0;
        dy = mouseCaptured ? mouseY_ : 0;
        mouseX_ = mouseY_ = 0;
    }
    void captureMouse(bool on) override { mouseCaptured = on; }
    void chooseDisplay(const DisplayChoices& choices) override { displayChoices = choices; }
    void toggleFullScreen() override { ++fullScreenToggles; }

    // Called whenever the game finds the message queue empty: the test's
    // script of what the player does next.
    void setIdle(std::function<void(HeadlessPlatform&)> idle) { idle_ = std::move(idle); }
    // Called after every flip, also inside a frame (frames drawn between
    // logic steps flip while the frame waits for its tick).
    void setAfterFlip(std::function<void(HeadlessPlatform&)> afterFlip) { afterFlip_ = std::move(afterFlip); }
    const std::function<void(HeadlessPlatform&)>& afterFlip() const { return afterFlip_; }

    Window createWindow(const std::string& title, WindowProcedure procedure, void* createParam) override;
    void destroyWindow(Window window) override;
    void setCursorPosition(int x, int y) override { cursorX_ = x; cursorY_ = y; }
    void messageBox(Window owner, const std::string& text, const std::string& caption,
                    MessageBoxIcon icon) override;
    bool gameWindowExists() override { return otherGameWindow || window() != 0; }
    void bringGameWindowForward() override { ++forwardCalls; }

    int32_t setVideoMode(int width, int height, int bitsPerPixel) override;
    int32_t createSurfaces() override;
    void releaseSurfaces() override;
    int32_t pixelMasks(uint32_t& masks) override;
    int32_t lockBackBuffer(uint16_t*& pixels, int32_t& bytePitch) override;
    int32_t unlockBackBuffer() override;
    int32_t colourFill(uint16_t colour) override;
    int32_t flip() override;
    int32_t isLost(SurfaceKind kind) override;
    int32_t restore(SurfaceKind kind) override;

    bool openAudio() override { return audio.open(); }
    void closeAudio() override { audio.close(); }
    SampleBuffer createBuffer(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) override {
        return audio.create(format, samples, bytes);
    }
    SampleBuffer duplicateBuffer(SampleBuffer buffer) override { return audio.duplicate(buffer); }
    void playBuffer(SampleBuffer buffer, bool looped) override { audio.play(buffer, looped, clockMs_); }
    void stopBuffer(SampleBuffer buffer) override { audio.stop(buffer); }
    bool bufferPlaying(SampleBuffer buffer) override { return audio.playing(buffer, clockMs_); }
    void releaseBuffer(SampleBuffer buffer) override { audio.release(buffer); }
    int32_t openMusic(const std::string& folder) override { return audio.openMusic(folder); }
    int32_t playMusic(const MusicStretch& stretch) override { return audio.playMusic(stretch); }
    int32_t stopMusic() override { return audio.stopMusic(); }
    int32_t closeMusic() override { return audio.closeMusic(); }
    std::string musicErrorText(int32_t error) override { return HeadlessAudio::errorText(error); }

    uint64_t physicalMemoryBytes() override { return physicalMemory; }
    std::string programPath() override { return programPathValue; }

    // Loses both surfaces, as when another program takes the screen.
    void loseSurfaces() { primaryLost_ = backLost_ = true; }

    // The simulated sound card and music, with the log of what they did.
    HeadlessAudio audio;

    // Settings of the simulated machine.
    bool otherGameWindow = false;
    int forwardCalls = 0;  // times a later copy asked the running one forward
    bool refuseModes = false;
    bool refuseWindow = false;  // no window can be made (no display)
    bool rgb555 = false;
    int extraPitchBytes = 64;  // rows are longer than the picture, as on real cards
    uint64_t physicalMemory = 256ull * 1024 * 1024;
    std::string programPathValue = "/tmp/zt/Zt";
    // Answers restore() gives (loss stays when false).
    bool restoreWorks = true;

    // What happened.
    std::vector<RecordedMessageBox> messageBoxes;
    std::vector<std::string> windowTitles;
    int flips = 0;
    int locks = 0;
    int restores = 0;
    bool backBufferLocked = false;
    bool mouseCaptured = false;
    DisplayChoices displayChoices;
    int fullScreenToggles = 0;

    int width() const { return width_; }
    int height() const { return height_; }
    int32_t bytePitch() const { return width_ * 2 + extraPitchBytes; }
    // Pixel (x, y) of the back buffer.
    uint16_t pixel(int x, int y) const;
    // Pixel (x, y) as the last flip showed it (at the brightness).
    uint16_t shownPixel(int x, int y) const;
    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }

protected:
    void pollEvents() override;

private:
    uint32_t clockMs_ = 0;
    std::function<void(HeadlessPlatform&)> idle_;
    std::function<void(HeadlessPlatform&)> afterFlip_;
    int width_ = 0;
    int height_ = 0;
    bool surfaces_ = false;
    bool primaryLost_ = false;
    bool backLost_ = false;
    std::vector<uint16_t> back_;
    std::vector<uint16_t> shown_;  // the back buffer at the brightness, made at each flip
    int cursorX_ = 0;
    int cursorY_ = 0;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
};

}  // namespace platform
