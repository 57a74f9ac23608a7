#pragma once
// The real machine: an SDL2 window on the whole screen or a window of its
// own, its keyboard, mouse and game controllers, a 16-bit back buffer in
// ordinary memory that is uploaded to a streaming texture of the same pixel
// format at every flip and scaled to the window, and the sound device and
// music of SDL_mixer.

#include <SDL2/SDL.h>

#include <vector>

#include "platform/BasicPlatform.h"
#include "platform/InstanceLock.h"
#include "platform/sdl/FrameLog.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlMusic.h"

namespace platform {

class SdlPlatform : public BasicPlatform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    uint32_t tickCountMs() override;
    uint32_t timeMs() override;
    void sleepMs(uint32_t ms) override;
    // The keyboard's own lock state, which SDL keeps in step with the
    // desktop (a press while another window had the focus too).
    bool capsLockOn() override;
    void presentOnRefresh(bool on) override { presentOnRefresh_ = on; }
    int32_t refreshRate() override;
    void awaitInput(uint32_t ms) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); }
    // ZT_WINDOWED=1 asks for a window too.
    void chooseDisplay(const DisplayChoices& choices) override;
    void toggleFullScreen() override;
    void takeMouseMotion(int32_t& dx, int32_t& dy) override;
    void captureMouse(bool on) override;

    Window createWindow(const std::string& title, WindowProcedure procedure, void* createParam) override;
    void destroyWindow(Window window) override;
    int showCursor(bool show) override;
    void setCursorPosition(int x, int y) override;
    void messageBox(Window owner, const std::string& text, const std::string& caption,
                    MessageBoxIcon icon) override;
    // Takes the single-copy lock, held until the machine goes: whoever
    // cannot take it is not the first copy.
    bool gameWindowExists() override { return !lock_.acquire(); }
    void bringGameWindowForward() override { lock_.callHolder(); }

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

    bool openAudio() override { return audio_.open(); }
    void closeAudio() override { audio_.close(); }
    SampleBuffer createBuffer(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) override {
        return audio_.create(format, samples, bytes);
    }
    SampleBuffer duplicateBuffer(SampleBuffer buffer) override { return audio_.duplicate(buffer); }
    void playBuffer(SampleBuffer buffer, bool looped) override { audio_.play(buffer, looped); }
    void stopBuffer(SampleBuffer buffer) override { audio_.stop(buffer); }
    bool bufferPlaying(SampleBuffer buffer) override { return audio_.playing(buffer); }
    void releaseBuffer(SampleBuffer buffer) override { audio_.release(buffer); }
    int32_t openMusic(const std::string& folder) override { return music_.open(folder); }
    int32_t playMusic(const MusicStretch& stretch) override { return music_.play(stretch); }
    int32_t stopMusic() override { return music_.stop(); }
    int32_t closeMusic() override { return music_.close(); }
    std::string musicErrorText(int32_t error) override { return music_.errorText(error); }

    uint64_t physicalMemoryBytes() override;
    std::string programPath() override;

protected:
    void pollEvents() override;
    void pumpInput() override { pollEvents(); }

private:
    bool createRenderer();
    bool recreateRenderer();
    bool createTexture();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void mouseButton(const SDL_MouseButtonEvent& event);
    void fitWindowToMode();
    bool showPicture();
    void holdMouse();

    bool windowed_ = false;
    DisplayChoices choices_;
    bool focused_ = true;
    bool mouseCaptured_ = false;
    int32_t mouseX_ = 0, mouseY_ = 0;  // motion gathered while captured
    SdlGamepads gamepads_{[this](int vk, bool down) { keyEvent(vk, down); }};
    bool presentOnRefresh_ = false;
    bool rgb555_ = false;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint16_t> back_;
    std::vector<uint16_t> shownFrame_;  // the back buffer at the brightness
    FrameLog frameLog_;
    bool lost_ = false;
    bool deviceReset_ = false;
    InstanceLock lock_;
    SdlAudio audio_;
    SdlMusic music_;
};

}  // namespace platform
