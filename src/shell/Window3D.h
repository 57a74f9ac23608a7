#pragma once
// The root window class: one full-screen window whose messages reach the
// object through WndProc.


#include "platform/Platform.h"

class TWindow3D {
public:
    explicit TWindow3D(const char* title) : title(title) {}
    // Destructors below may raise a game failure (the entry point takes it).
    virtual ~TWindow3D() noexcept(false) = default;
    TWindow3D(const TWindow3D&) = delete;
    TWindow3D& operator=(const TWindow3D&) = delete;

    virtual intptr_t windowProcedure(const platform::Message& message);
    // Makes the window (always the whole screen; x and y are not used) and
    // runs the after-create hook. 1 on success, 0 on failure.
    virtual int create(int x, int y, int width, int height, int showCommand);
    virtual void afterCreate() {}

    platform::Window window = 0;
    const char* title;
    int32_t viewLeft = 0, viewTop = 0, viewWidth = 0, viewHeight = 0;
    int32_t maxX = 0, maxY = 0;
};

// The window procedure of the game's window class.
intptr_t WndProc(const platform::Message& message);
