#pragma once
// Process-wide state of the application shell.

#include <cstdint>

#include "platform/Platform.h"

class TApplication;
class TScene;

struct ShellState {
    TApplication* application = nullptr;
    TScene* currentScene = nullptr;
    platform::Window window = 0;
    uint16_t* frameMemory = nullptr;
    int32_t cursorCentreX = 0, cursorCentreY = 0;
    int32_t lastCursorX = 0, lastCursorY = 0;
    int32_t hudVisible = 1;   // toggled by Backspace
    int32_t brightness = 4;   // 1..8, F11 steps it
    uint8_t basePalette[768] = {};  // the level's palette, 6-bit components
    // Set once a failure has been reported: what is cleaned up after it
    // writes nothing more (no view size, no half recording).
    bool failureReported = false;
    // Where the tick clock counts from: a loaded game moves it so that its
    // steps fall as the saved game's would have.
    uint32_t tickOriginMs = 0;

    void reset() { *this = ShellState{}; }
};

extern ShellState shell;
