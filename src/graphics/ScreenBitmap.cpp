/*
 * Sets up the screen bitmap and its clipped pixel, line and region-list primitives over
 * FrameBufferView's row table. The constructor sets the pixel base and pitch, computes LayoutScale
 * and creates the depth buffer for the clamped display size. The destructor releases the depth
 * buffer.
 */
#include "graphics/ScreenBitmap.h"

#include <algorithm>

#include "graphics/DepthBuffer.h"
#include "graphics/FrameBufferView.h"
#include "graphics/LayoutScale.h"
#include "shell/Display.h"

ScreenBitmap::ScreenBitmap(uint16_t* pixelBase) {
    FrameBufferView.pixelBase = pixelBase;
    const int32_t screenWidth = std::max(display.width, 0);
    // Height is capped at MaxFrameRows, while width is only kept non-negative.
    const int32_t screenHeight = std::clamp(display.height, 0, MaxFrameRows);
    LayoutScale.compute(screenWidth, screenHeight);
    setSize(screenWidth, screenHeight, 2);
    DepthBuffer.create(screenWidth, screenHeight);
    FrameBufferView.pitchPixels = screenWidth;
}

ScreenBitmap::~ScreenBitmap() { DepthBuffer.release(); }

uint16_t ScreenBitmap::getPixel(int32_t x, int32_t y) { return inside(x, y) ? FrameBufferView.rows[y][x] : 0; }

void ScreenBitmap::setPixel(int32_t x, int32_t y, uint16_t colour) {
    if (inside(x, y)) FrameBufferView.rows[y][x] = colour;
}

void ScreenBitmap::hLine(int32_t xStart, int32_t y, int32_t xEnd, uint16_t colour) {
    if (y < 0 || y >= height) return;
    xStart = std::max(xStart, 0);
    xEnd = std::min(xEnd, width - 1);
    // Ends are inclusive: xStart 0 and xEnd 3 fill four pixels. A range wholly off-screen leaves
    // xStart past xEnd and writes nothing.
    if (xStart <= xEnd) std::fill(FrameBufferView.rows[y] + xStart, FrameBufferView.rows[y] + xEnd + 1, colour);
}

void ScreenBitmap::vLine(int32_t x, int32_t yStart, int32_t yEnd, uint16_t colour) {
    if (x < 0 || x >= width) return;
    yStart = std::max(yStart, 0);
    yEnd = std::min(yEnd, height - 1);
    for (int32_t y = yStart; y <= yEnd; ++y) FrameBufferView.rows[y][x] = colour;
}

void ScreenBitmap::updateRegions() {
    // A negative countdown marks a region held for one more frame; others
    // count down and leave the list (not freed) at 0.
    for (RegionNode* node = regionHead; node != nullptr;) {
        RegionNode* next = node->next;
        if (node->countdown < 0) {
            // Countdown -3 becomes 3 here, then counts down to 2, 1 and 0 on later frames, leaving
            // the list at 0.
            node->countdown = static_cast<int16_t>(-node->countdown);
        } else if (--node->countdown == 0) {
            (node->previous != nullptr ? node->previous->next : regionHead) = next;
            if (next != nullptr) next->previous = node->previous;
            // Moving the cursor off an unlinked node keeps it pointing into the list.
            if (regionCursor == node) regionCursor = next;
        }
        node = next;
    }
}
