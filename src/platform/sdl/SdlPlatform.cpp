/*
 * Runs the game on SDL2. createWindow opens the window, starts the controllers and makes the
 * renderer; setVideoMode sets the picture size; createSurfaces makes a zeroed 16-bit back buffer
 * in memory and a streaming texture of that size. flip uploads the buffer, through the brightness
 * when it changes anything, and presents it scaled to the window. Render reset events mark the
 * surface lost until restore makes the texture again, and after a device reset the renderer too.
 * pollEvents polls the music and turns SDL events into key events, gathered mouse motion and
 * window messages for the base class, while sound and music calls pass straight to SdlAudio and
 * SdlMusic.
 */
#include "platform/sdl/SdlPlatform.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/PixelFill.h"
#include "platform/WindowFit.h"
#include "platform/sdl/SdlKeys.h"

namespace platform {
namespace {

bool EnvironmentSays(const char* name, const char* value) {
    const char* set = std::getenv(name);
    // Only an exact match counts, so ZT_WINDOWED=yes does not ask for a window.
    return set != nullptr && std::strcmp(set, value) == 0;
}

uint32_t MonotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The millisecond count is cut to 32 bits, so it wraps about every 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

}  // namespace

SdlPlatform::SdlPlatform()
    : windowed_(EnvironmentSays("ZT_WINDOWED", "1")), rgb555_(EnvironmentSays("ZT_PIXEL_FORMAT", "555")) {}

// Music and sounds stop before SDL_Quit; the texture goes before its renderer, and the renderer
// before its window.
SdlPlatform::~SdlPlatform() {
    music_.close();
    audio_.close();
    releaseSurfaces();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
    SDL_Quit();
}

uint32_t SdlPlatform::tickCountMs() { return MonotonicMs(); }
// Both clocks read the same monotonic count.
uint32_t SdlPlatform::timeMs() { return MonotonicMs(); }
void SdlPlatform::sleepMs(uint32_t ms) { SDL_Delay(ms); }

Window SdlPlatform::createWindow(const std::string& title, WindowProcedure procedure, void* createParam) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Zt: no display: %s\n", SDL_GetError());
        return 0;
    }
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        // Without the desktop's mode, the window starts at 640 × 480.
        desktop.w = 640;
        desktop.h = 480;
    }
    const Uint32 flags = windowed_ ? Uint32{SDL_WINDOW_RESIZABLE}
                                   : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_BORDERLESS};
    // Full screen starts at the screen's corner at the desktop's size. A window starts centred at
    // that size and is fitted to the picture once fitWindowToMode runs after a mode is set.
    const int x = windowed_ ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : 0;
    const int y = windowed_ ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : 0;
    sdlWindow_ = SDL_CreateWindow(title.c_str(), x, y, desktop.w, desktop.h, flags);
    if (sdlWindow_ == nullptr) {
        std::fprintf(stderr, "Zt: cannot open the window: %s\n", SDL_GetError());
        return 0;
    }
    // Set before the renderer and its textures are made, since SDL reads this hint when a texture
    // is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, choices_.smooth ? "linear" : "nearest");
    gamepads_.start();  // without controller support the game plays on without
    if (!createRenderer()) {
        std::fprintf(stderr, "Zt: cannot draw into the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(sdlWindow_);
        sdlWindow_ = nullptr;
        return 0;
    }
    SDL_StopTextInput();
    // Events are pumped so that the modifier state read next is the keyboard's current one.
    SDL_PumpEvents();
    setCapsLockToggle((SDL_GetModState() & KMOD_CAPS) != 0);
    return openWindow(procedure, createParam);
}

bool SdlPlatform::capsLockOn() { return (SDL_GetModState() & KMOD_CAPS) != 0; }

void SdlPlatform::destroyWindow(Window window) {
    // Handles other than this window's are ignored.
    if (window != this->window()) return;
    closeWindow();
    releaseSurfaces();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
    renderer_ = nullptr;
    sdlWindow_ = nullptr;
}

int SdlPlatform::showCursor(bool show) {
    int counter = BasicPlatform::showCursor(show);
    // The counter comes from BasicPlatform, and the cursor shows while it is 0 or more; SDL is
    // told only once video has started.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(counter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return counter;
}

void SdlPlatform::setCursorPosition(int x, int y) {
    // Only full screen moves the cursor; a window leaves the desktop's pointer where it is.
    if (sdlWindow_ != nullptr && !windowed_) SDL_WarpMouseInWindow(sdlWindow_, x, y);
}

void SdlPlatform::chooseDisplay(const DisplayChoices& choices) {
    choices_ = choices;
    // A window asked for by ZT_WINDOWED stays a window whatever the choices say.
    windowed_ = windowed_ || choices.windowed;
}

void SdlPlatform::toggleFullScreen() {
    if (sdlWindow_ == nullptr) return;
    windowed_ = !windowed_;
    if (windowed_) {
        SDL_SetWindowFullscreen(sdlWindow_, 0);
        SDL_SetWindowAlwaysOnTop(sdlWindow_, SDL_FALSE);
        SDL_SetWindowBordered(sdlWindow_, SDL_TRUE);
        SDL_SetWindowResizable(sdlWindow_, SDL_TRUE);
        fitWindowToMode();
        return;
    }
    // The window covers the screen before it asks to be the whole screen,
    // for a desktop without a window manager to answer that.
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        SDL_SetWindowBordered(sdlWindow_, SDL_FALSE);
        SDL_SetWindowPosition(sdlWindow_, 0, 0);
        SDL_SetWindowSize(sdlWindow_, desktop.w, desktop.h);
    }
    SDL_SetWindowAlwaysOnTop(sdlWindow_, SDL_TRUE);
    SDL_SetWindowFullscreen(sdlWindow_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::takeMouseMotion(int32_t& dx, int32_t& dy) {
    // The right stick's turn is added to the sideways motion, and the gathered motion is cleared
    // so each call gives only what came since the last one.
    dx = mouseX_ + gamepads_.turnCounts(MonotonicMs());
    dy = mouseY_;
    mouseX_ = mouseY_ = 0;
}

void SdlPlatform::captureMouse(bool on) {
    mouseCaptured_ = on;
    holdMouse();
}

// Relative motion with the cursor hidden and held while captured and the
// window is in front; the cursor free otherwise.
void SdlPlatform::holdMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetRelativeMouseMode(mouseCaptured_ && focused_ ? SDL_TRUE : SDL_FALSE);
    // Motion gathered in the other mode is dropped, so switching does not hand the game a jump.
    mouseX_ = mouseY_ = 0;
}

void SdlPlatform::messageBox(Window owner, const std::string& text, const std::string& caption,
                             MessageBoxIcon icon) {
    SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
                                    "OK"};
    SDL_MessageBoxData box{};
    box.flags = icon == MessageBoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // Only this platform's own window can own the box; for any other owner the box shows on its
    // own.
    box.window = (owner != 0 && owner == window()) ? sdlWindow_ : nullptr;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = 1;
    box.buttons = &button;
    int pressed = 0;
    // Video is started here so a box can show before any window exists; if it cannot show, the
    // text goes to stderr.
    bool shown = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_ShowMessageBox(&box, &pressed) == 0;
    if (!shown) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

int32_t SdlPlatform::setVideoMode(int width, int height, int bitsPerPixel) {
    // Only 16 bits a pixel can be drawn.
    if (renderer_ == nullptr || bitsPerPixel != 16 || width <= 0 || height <= 0) return SurfaceFailed;
    SDL_RendererInfo info;
    // A renderer that reports no texture limit (0) is not checked, and a mode larger than the
    // limit fails before anything changes.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        (width > info.max_texture_width || height > info.max_texture_height)) {
        return SurfaceFailed;
    }
    width_ = width;
    height_ = height;
    fitWindowToMode();
    return showPicture() ? SurfaceOk : SurfaceFailed;
}

// The picture fills the window at its shown shape (with borders where the
// window's shape differs), by whole multiples only when asked.
bool SdlPlatform::showPicture() {
    const PictureSize shown = ShownSize(width_, height_);
    // Both calls must succeed; the logical size keeps the picture's shape inside the window.
    return SDL_RenderSetLogicalSize(renderer_, shown.width, shown.height) == 0 &&
           SDL_RenderSetIntegerScale(renderer_, choices_.wholeMultiples ? SDL_TRUE : SDL_FALSE) == 0;
}

void SdlPlatform::fitWindowToMode() {
    // Runs only in a window, and only once a mode has a size.
    if (!windowed_ || width_ == 0) return;
    SDL_Rect usable{0, 0, 0, 0};
    // If the usable bounds cannot be read, they stay 0 × 0 for WindowSizeFor.
    SDL_GetDisplayUsableBounds(0, &usable);
    const PictureSize size = WindowSizeFor(ShownSize(width_, height_), {usable.w, usable.h});
    SDL_SetWindowSize(sdlWindow_, size.width, size.height);
    SDL_SetWindowPosition(sdlWindow_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SdlPlatform::createRenderer() {
    // Index -1 takes the first renderer that supports the flags, with vsync only when
    // presentOnRefresh_ asked for it.
    renderer_ = SDL_CreateRenderer(sdlWindow_, -1, presentOnRefresh_ ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    return renderer_ != nullptr;
}

int32_t SdlPlatform::refreshRate() {
    if (sdlWindow_ == nullptr) return 0;
    const int display = SDL_GetWindowDisplayIndex(sdlWindow_);
    SDL_DisplayMode mode;
    // 0 means the rate is unknown.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// After a device reset the old renderer and everything made with it are
// gone: both are made again, at the mode's logical size.
bool SdlPlatform::recreateRenderer() {
    SDL_DestroyRenderer(renderer_);
    // The texture went with the destroyed renderer, so its pointer is only dropped.
    texture_ = nullptr;
    if (!createRenderer() || !showPicture()) return false;
    deviceReset_ = false;
    return true;
}

bool SdlPlatform::createTexture() {
    Uint32 format = rgb555_ ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
    texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    return texture_ != nullptr;
}

int32_t SdlPlatform::createSurfaces() {
    if (renderer_ == nullptr || width_ == 0) return SurfaceFailed;
    releaseSurfaces();
    if (!createTexture()) return SurfaceFailed;
    // Sized in size_t so width × height cannot overflow int; for example, 640 × 480 gives 307200
    // pixels, all 0.
    back_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    lost_ = false;
    return SurfaceOk;
}

void SdlPlatform::releaseSurfaces() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    back_.clear();
    lost_ = false;
}

int32_t SdlPlatform::pixelMasks(uint32_t& masks) {
    if (back_.empty()) return SurfaceFailed;
    // The 555 format uses only the low 15 bits of each pixel.
    masks = rgb555_ ? 0x7FFFu : 0xFFFFu;
    return SurfaceOk;
}

int32_t SdlPlatform::lockBackBuffer(uint16_t*& pixels, int32_t& bytePitch) {
    if (back_.empty()) return SurfaceFailed;
    pixels = back_.data();
    // The buffer is ordinary memory with packed rows, so locking only hands it out; the pitch is
    // two bytes a pixel, for example 1280 for a width of 640.
    bytePitch = width_ * 2;
    return SurfaceOk;
}

int32_t SdlPlatform::unlockBackBuffer() { return back_.empty() ? SurfaceFailed : SurfaceOk; }

int32_t SdlPlatform::colourFill(uint16_t colour) {
    if (back_.empty()) return SurfaceFailed;
    FillPixels(back_, colour);
    return SurfaceOk;
}

int32_t SdlPlatform::flip() {
    if (back_.empty()) return SurfaceFailed;
    // The frame is dropped, yet SurfaceOk is returned, so the game keeps running until restore.
    if (lost_) return SurfaceOk;  // nothing to show on until the texture is back
    const std::vector<uint16_t>* shown = &back_;
    if (brightness_.changes()) {
        shownFrame_.resize(back_.size());
        // Brightness never changes the back buffer itself; the adjusted copy is what gets uploaded
        // and logged.
        brightness_.apply(back_.data(), shownFrame_.data(), back_.size(), rgb555_);
        shown = &shownFrame_;
    }
    SDL_UpdateTexture(texture_, nullptr, shown->data(), width_ * 2);
    // Clearing to black first fills the borders around the picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    frameLog_.shown(MonotonicMs(), *shown);
    return SurfaceOk;
}

int32_t SdlPlatform::isLost(SurfaceKind) { return lost_ ? SurfaceLost : SurfaceOk; }

// A restore that cannot make the texture (or the renderer) again leaves
// the surface lost; the next frame tries again.
int32_t SdlPlatform::restore(SurfaceKind) {
    if (back_.empty()) return SurfaceFailed;
    // After a device reset the renderer is made first, since the texture must be made with it.
    if (deviceReset_ && !recreateRenderer()) return SurfaceLost;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (!createTexture()) return SurfaceLost;
    lost_ = false;
    return SurfaceOk;
}

uint64_t SdlPlatform::physicalMemoryBytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGESIZE);
    // Gives 0 when the page count or the page size cannot be read.
    return (pages > 0 && size > 0) ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(size) : 0;
}

std::string SdlPlatform::programPath() { return RunningProgramPath(); }

void SdlPlatform::pollEvents() {
    // Music is polled even before the event system is up.
    music_.poll();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // A later copy of the game called: this window comes to the front.
    if (InstanceLock::TakeCall() && sdlWindow_ != nullptr) {
        SDL_RestoreWindow(sdlWindow_);
        SDL_RaiseWindow(sdlWindow_);
    }
}

void SdlPlatform::handleEvent(const SDL_Event& event) {
    // Controller events go to the gamepads first and are not handled again.
    if (gamepads_.handle(event)) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (int vk = VirtualKeyOf(event.key.keysym); vk != 0)
                keyEvent(vk, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        case SDL_MOUSEMOTION:
            // Motion is gathered only in relative mode, which holdMouse sets while the mouse is
            // captured and the window has the focus.
            if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
                mouseX_ += event.motion.xrel;
                mouseY_ += event.motion.yrel;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseButton(event.button); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_QUIT: postMessage(Message{window(), MsgClose, 0, 0}); break;
        // A targets reset loses only the texture's contents; a device reset also loses the
        // renderer, which restore then makes again.
        case SDL_RENDER_TARGETS_RESET: lost_ = true; break;
        case SDL_RENDER_DEVICE_RESET: lost_ = deviceReset_ = true; break;
        default: break;
    }
}

void SdlPlatform::handleWindowEvent(const SDL_WindowEvent& event) {
    // Only focus changes matter here; they re-decide the mouse hold and tell the game.
    if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    holdMouse();
    postMessage(Message{window(), focused_ ? MsgSetFocus : MsgKillFocus, 0, 0});
}

void SdlPlatform::mouseButton(const SDL_MouseButtonEvent& event) {
    // Buttons other than left, right and middle are ignored.
    const int key = event.button == SDL_BUTTON_LEFT    ? vk::MouseLeft
                    : event.button == SDL_BUTTON_RIGHT ? vk::MouseRight
                    : event.button == SDL_BUTTON_MIDDLE ? vk::MouseMiddle
                                                        : 0;
    if (key != 0) keyEvent(key, event.type == SDL_MOUSEBUTTONDOWN);
}

}  // namespace platform
