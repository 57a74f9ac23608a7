/*
 * Every display operation works on one global display state and frame header. DisplayStart only
 * marks the display started. DisplaySetMode sets the mode, rebuilds the surfaces, locks once to
 * fill the frame view, unlocks, and picks the pixel format. Each frame then calls DisplayLock to
 * draw into the back buffer (restoring it first if lost), DisplayUnlock to release it, and
 * DisplayFlipIfDrawn to flip only when a lock happened since the last flip. Surface calls go
 * through Check, which waits out "still drawing" and throws any other failure; DisplayRelease
 * drops the surfaces and clears the flags.
 */
#include "shell/Display.h"

#include <algorithm>

#include "graphics/FrameBufferView.h"
#include "graphics/PixelFormat.h"
#include "shell/FrameHeader.h"
#include "startup/Messages.h"

DisplayState display;
FrameHeaderData FrameHeader;

namespace {

// Runs a surface call until it stops answering "still drawing"; any other
// failure is thrown with its low 12 bits.
template <typename Call>
void Check(Call call) {
    int32_t result;
    // Busy-waits with no time limit for as long as the surface reports it is still drawing.
    while ((result = call()) == platform::SurfaceStillDrawing) {
    }
    if (result != platform::SurfaceOk) ThrowText("DDraw error code: %d", result & 0xFFF);
}

constexpr int RestoreAttempts = 10;

void RestoreSurface(platform::SurfaceKind kind) {
    auto& machine = platform::Get();
    if (!display.surfaces) ThrowText("DDraw restore error: Serface=NIL");
    // Up to ten checks: a lost surface is restored and checked again, and "still drawing" simply
    // loops. After ten checks without an OK it returns without throwing.
    for (int attempt = 0; attempt < RestoreAttempts; ++attempt) {
        int32_t state = machine.isLost(kind);
        if (state == platform::SurfaceOk) return;
        if (state == platform::SurfaceLost)
            machine.restore(kind);
        else if (state != platform::SurfaceStillDrawing)
            ThrowText("DDraw error code: %d", state & 0xFFF);
    }
}

void FillFrameView(uint16_t* pixels, int32_t bytePitch) {
    display.bytePitch = bytePitch;
    // The pitch arrives in bytes and pixels are 16-bit, so 1280 bytes gives 640 pixels, and row y
    // starts at pixels + y * 640.
    display.pitchPixels = bytePitch / 2;
    FrameBufferView.pixelBase = pixels;
    FrameBufferView.pitchPixels = display.pitchPixels;
    // Rows past MaxFrameRows get no entry, so a taller mode cannot overrun the row table.
    int rows = std::min(display.height, MaxFrameRows);
    for (int y = 0; y < rows; ++y) FrameBufferView.rows[y] = pixels + static_cast<ptrdiff_t>(y) * display.pitchPixels;
}

uint16_t* LockSurface() {
    uint16_t* pixels = nullptr;
    int32_t pitch = 0;
    Check([&] { return platform::Get().lockBackBuffer(pixels, pitch); });
    FillFrameView(pixels, pitch);
    return pixels;
}

}  // namespace

void DisplayStart(platform::Window window) {
    if (window == 0) ThrowText("%s", MessageText(1));
    display.started = true;
}

uint16_t* DisplaySetMode(int width, int height, int bitsPerPixel) {
    auto& machine = platform::Get();
    if (machine.setVideoMode(width, height, bitsPerPixel) != platform::SurfaceOk) ThrowText("%s", MessageText(2));
    display.width = width;
    display.height = height;
    // Old surfaces go first; the flag stays false if creation throws.
    machine.releaseSurfaces();
    display.surfaces = false;
    if (machine.createSurfaces() != platform::SurfaceOk) ThrowText("%s", MessageText(3));
    display.surfaces = true;
    // The lock is only for filling the frame view from the pointer, so it is undone at once.
    // frameDrawn is cleared so this set-up lock does not count as a drawn frame.
    uint16_t* base = LockSurface();
    Check([&] { return machine.unlockBackBuffer(); });
    display.frameDrawn = false;
    uint32_t masks = 0;
    Check([&] { return machine.pixelMasks(masks); });
    pixelFormat = masks < 0x8000 ? PixelFormat555 : PixelFormat565;
    ComputeStandardColours();
    return base;
}

void DisplayLock() {
    // A second lock without an unlock does nothing, since locked is one flag and not a count.
    if (display.locked) return;
    display.locked = true;
    if (platform::Get().isLost(platform::SurfaceKind::BackBuffer) == platform::SurfaceLost)
        RestoreSurface(platform::SurfaceKind::BackBuffer);
    LockSurface();
    // Any lock counts as a drawn frame, so the next DisplayFlipIfDrawn flips.
    display.frameDrawn = true;
}

void DisplayUnlock() {
    if (!display.locked) return;
    display.locked = false;
    Check([] { return platform::Get().unlockBackBuffer(); });
}

void DisplayClear(uint16_t colour) {
    Check([&] { return platform::Get().colourFill(colour); });
}

bool DisplayFlipIfDrawn() {
    if (!display.started || !display.frameDrawn) return false;
    // Cleared before the flip, so later calls return false until another DisplayLock.
    display.frameDrawn = false;
    if (platform::Get().isLost(platform::SurfaceKind::Primary) == platform::SurfaceLost)
        RestoreSurface(platform::SurfaceKind::Primary);
    Check([] { return platform::Get().flip(); });
    return true;
}

void DisplayRestoreLost() {
    auto& machine = platform::Get();
    for (auto kind : {platform::SurfaceKind::Primary, platform::SurfaceKind::BackBuffer})
        if (machine.isLost(kind) == platform::SurfaceLost) RestoreSurface(kind);
}

void DisplayDamageOverlay(uint16_t colour, int step) {
    // A step below 1 returns early; with a step of 0 neither loop would advance.
    if (step < 1) return;
    auto& machine = platform::Get();
    uint16_t* pixels = nullptr;
    int32_t pitch = 0;
    Check([&] { return machine.lockBackBuffer(pixels, pitch); });
    int32_t pitchPixels = pitch / 2;
    int firstColumn = 1;
    // With step 2, row 0 gets columns 1, 3, 5 and row 2 gets columns 0, 2, 4, giving a
    // checkerboard. It uses its own lock and pitch, not the frame view.
    for (int y = 0; y < display.height; y += step) {
        uint16_t* row = pixels + static_cast<ptrdiff_t>(y) * pitchPixels;
        for (int x = firstColumn; x < display.width; x += step) row[x] = colour;
        firstColumn = 1 - firstColumn;
    }
    Check([&] { return machine.unlockBackBuffer(); });
}

void DisplayPalette(int level, const uint8_t* palette) {
    uint8_t scaled[768];
    for (int i = 0; i < 768; ++i) {
        // The level scales by a quarter: 40 at level 8 becomes 80 and is capped at 63, and at
        // level 2 it becomes 20.
        float value = static_cast<float>(palette[i]) * static_cast<float>(level) * 0.25f;
        scaled[i] = static_cast<uint8_t>(std::min(value, 63.0f));
    }
    for (int i = 0; i < 256; ++i) {
        // The 6-bit value times 4 gives 8 bits (63 becomes 252), and the palette's red, green,
        // blue order is stored as blue, green, red, 0.
        FrameHeader.colourTable[i * 4 + 0] = static_cast<uint8_t>(scaled[i * 3 + 2] * 4);
        FrameHeader.colourTable[i * 4 + 1] = static_cast<uint8_t>(scaled[i * 3 + 1] * 4);
        FrameHeader.colourTable[i * 4 + 2] = static_cast<uint8_t>(scaled[i * 3 + 0] * 4);
        FrameHeader.colourTable[i * 4 + 3] = 0;
    }
}

void DisplayBrightness(int level) { platform::Get().setBrightness(level); }

void FlashPalette(const uint8_t* palette, uint8_t* tinted) {
    for (int i = 0; i < 768; i += 3) {
        // Red rises by half, capped at 63, while green and blue drop by a quarter, so 40 gives red
        // 60 and green or blue 30. Both buffers hold 768 bytes.
        tinted[i] = static_cast<uint8_t>(std::min(63, palette[i] + palette[i] / 2));
        tinted[i + 1] = static_cast<uint8_t>(palette[i + 1] - palette[i + 1] / 4);
        tinted[i + 2] = static_cast<uint8_t>(palette[i + 2] - palette[i + 2] / 4);
    }
}

void DisplayRelease() {
    // The width and height are kept; only the flags and the frame view are reset.
    if (display.surfaces || display.started) platform::Get().releaseSurfaces();
    display.surfaces = false;
    display.started = false;
    display.locked = false;
    FrameBufferView.reset();
}
