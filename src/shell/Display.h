#pragma once
// The full-screen 16-bit display: one primary surface with one back buffer
// that every frame is drawn into while locked. Failures are thrown as
// texts and end at the entry point.

#include <cstdint>

#include "platform/Platform.h"

struct DisplayState {
    bool started = false;     // the cooperative level was granted
    bool surfaces = false;    // primary surface and back buffer exist
    int32_t width = 0;
    int32_t height = 0;
    bool locked = false;      // one flag, not a count
    bool frameDrawn = false;  // set by lock, cleared by the flip
    int32_t bytePitch = 0;
    int32_t pitchPixels = 0;

    void reset() { *this = DisplayState{}; }
};

extern DisplayState display;

void DisplayStart(platform::Window window);
// Sets the mode, makes the surfaces, fills the frame view once and picks
// the pixel format; returns the pixel base.
uint16_t* DisplaySetMode(int width, int height, int bitsPerPixel);
void DisplayLock();
void DisplayUnlock();
void DisplayClear(uint16_t colour);
// Flips when a frame was drawn since the last flip; whether it did.
bool DisplayFlipIfDrawn();
void DisplayRestoreLost();
// Colours every step-th pixel of every step-th row, rows alternately
// starting at column 1 and 0 (the hurt overlay).
void DisplayDamageOverlay(uint16_t colour, int step);
// Fills the frame header's colour table from a 6-bit palette at a
// brightness level (4 = as is).
void DisplayPalette(int level, const uint8_t* palette);
// Frames are shown at this brightness level (1 to 8, 4 as drawn) from the
// next flip on.
void DisplayBrightness(int level);
// The hurt tint of a 6-bit palette.
void FlashPalette(const uint8_t* palette, uint8_t* tinted);
void DisplayRelease();
