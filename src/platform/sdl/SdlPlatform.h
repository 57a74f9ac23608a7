#pragma once
// The real machine: an SDL2 window covering the screen, its keyboard and
// events, and a 16-bit back buffer in ordinary memory that is uploaded to a
// streaming texture of the same pixel format at every flip.

#include <SDL2/SDL.h>

#include <vector>

#include "platform/BasicPlatform.h"
#include "platform/InstanceLock.h"

namespace platform {

class SdlPlatform : public BasicPlatform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    uint32_t tickCountMs() override;
    uint32_t timeMs() override;
    void sleepMs(uint32_t ms) override;

    Window createWindow(const std::string& title, WindowProcedure procedure, void* createParam) override;
    void destroyWindow(Window window) override;
    int showCursor(bool show) override;
    void setCursorPosition(int x, int y) override;
    void messageBox(Window owner, const std::string& text, const std::string& caption,
                    MessageBoxIcon icon) override;
    bool gameWindowExists() override { return lock_.held(); }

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

    uint64_t physicalMemoryBytes() override;
    std::string programPath() override;

protected:
    void pollEvents() override;

private:
    bool createTexture();
    void handleEvent(const SDL_Event& event);
    void fitWindowToMode();

    bool windowed_ = false;
    bool rgb555_ = false;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint16_t> back_;
    bool lost_ = false;
    InstanceLock lock_;
};

}  // namespace platform
