/*
 * Implements the platform on plain memory. Surfaces exist between createSurfaces and
 * releaseSurfaces, and setVideoMode must set a width first. Each surface call checks existence,
 * then loss, then acts and counts what it did. Tests drive the game through the idle and
 * after-flip callbacks. They read the back buffer, or its brightened copy made at each flip,
 * through pixel and shownPixel.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/PixelFill.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform() = default;

void HeadlessPlatform::pollEvents() {
    // The test's script runs each time events are polled; without one, polling does nothing.
    if (idle_) idle_(*this);
}

Window HeadlessPlatform::createWindow(const std::string& title, WindowProcedure procedure, void* createParam) {
    // The title is recorded even when window creation is refused.
    windowTitles.push_back(title);
    return refuseWindow ? 0 : openWindow(procedure, createParam);
}

void HeadlessPlatform::destroyWindow(Window window) {
    // Only the current window can be closed; any other handle is ignored.
    if (window == this->window()) closeWindow();
}

void HeadlessPlatform::messageBox(Window owner, const std::string& text, const std::string& caption,
                                  MessageBoxIcon icon) {
    messageBoxes.push_back(RecordedMessageBox{owner, text, caption, icon});
}

int32_t HeadlessPlatform::setVideoMode(int width, int height, int bitsPerPixel) {
    // Only 16-bit modes are accepted. A new size takes effect at the next createSurfaces.
    if (refuseModes || bitsPerPixel != 16 || width <= 0 || height <= 0) return SurfaceFailed;
    width_ = width;
    height_ = height;
    return SurfaceOk;
}

int32_t HeadlessPlatform::createSurfaces() {
    if (width_ == 0) return SurfaceFailed;
    // Black at the pixel fill's speed: the fuzz targets make the surfaces
    // for every input, and a loop of stores is slow under the sanitizers.
    back_.resize(static_cast<size_t>(bytePitch() / 2) * static_cast<size_t>(height_));
    FillPixels(back_, 0);
    surfaces_ = true;
    primaryLost_ = backLost_ = false;
    return SurfaceOk;
}

void HeadlessPlatform::releaseSurfaces() {
    surfaces_ = false;
    // The back buffer keeps its pixels; only its lock is dropped.
    backBufferLocked = false;
}

int32_t HeadlessPlatform::pixelMasks(uint32_t& masks) {
    if (!surfaces_) return SurfaceFailed;
    // 5-5-5 uses the low 15 bits; 5-6-5 uses all 16.
    masks = rgb555 ? 0x7FFF : 0xFFFF;
    return SurfaceOk;
}

int32_t HeadlessPlatform::lockBackBuffer(uint16_t*& pixels, int32_t& bytePitch) {
    if (!surfaces_) return SurfaceFailed;
    if (backLost_) return SurfaceLost;
    pixels = back_.data();
    bytePitch = this->bytePitch();
    backBufferLocked = true;
    ++locks;
    return SurfaceOk;
}

int32_t HeadlessPlatform::unlockBackBuffer() {
    if (!surfaces_) return SurfaceFailed;
    backBufferLocked = false;
    return SurfaceOk;
}

int32_t HeadlessPlatform::colourFill(uint16_t colour) {
    if (!surfaces_) return SurfaceFailed;
    if (backLost_) return SurfaceLost;
    FillPixels(back_, colour);
    return SurfaceOk;
}

int32_t HeadlessPlatform::flip() {
    if (!surfaces_) return SurfaceFailed;
    if (primaryLost_ || backLost_) return SurfaceLost;
    ++flips;
    if (brightness_.changes()) {
        shown_.resize(back_.size());
        // The brightened copy is made before the after-flip callback, so the callback's shownPixel
        // reads this frame.
        brightness_.apply(back_.data(), shown_.data(), back_.size(), rgb555);
    }
    if (afterFlip_) afterFlip_(*this);
    return SurfaceOk;
}

int32_t HeadlessPlatform::isLost(SurfaceKind kind) {
    return (kind == SurfaceKind::Primary ? primaryLost_ : backLost_) ? SurfaceLost : SurfaceOk;
}

int32_t HeadlessPlatform::restore(SurfaceKind kind) {
    // Every attempt is counted, including those that fail.
    ++restores;
    if (!restoreWorks) return SurfaceLost;
    (kind == SurfaceKind::Primary ? primaryLost_ : backLost_) = false;
    return SurfaceOk;
}

uint16_t HeadlessPlatform::pixel(int x, int y) const {
    return back_[static_cast<size_t>(y) * static_cast<size_t>(bytePitch() / 2) + static_cast<size_t>(x)];
}

uint16_t HeadlessPlatform::shownPixel(int x, int y) const {
    // shown_ is made only when the brightness changes the frame, so at level 4 the back buffer is
    // what was shown.
    if (!brightness_.changes()) return pixel(x, y);
    return shown_[static_cast<size_t>(y) * static_cast<size_t>(bytePitch() / 2) + static_cast<size_t>(x)];
}

}  // namespace platform
