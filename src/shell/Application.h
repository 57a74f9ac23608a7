#pragma once
// The application: the game window with its display, the global keys, the
// message loop that runs the current scene's frame whenever the queue is
// empty and the window has the focus, and the present step.

#include <cstdint>

#include "audio/SoundSystem.h"
#include "shell/Window3D.h"

class TApplication : public TWindow3D {
public:
    TApplication(const char* title);
    ~TApplication() noexcept(false) override;

    intptr_t windowProcedure(const platform::Message& message) override;
    // Sets up the display, runs the start hook, then starts the sound
    // system unless the settings mute it.
    void afterCreate() override;

    virtual void startHook() {}
    virtual void destroyHook() {}
    virtual void commandHook(int) {}
    // A line for the player on the status line (the game's level has one).
    virtual void statusMessage(const char*) {}

    // Runs until the quit message; returns its exit code.
    int messageLoop();

    platform::Message message;
    int32_t displayWidth = 0, displayHeight = 0;
    int32_t pixelCount = 0;  // non-zero once the display exists
    int32_t active = 1;      // the window has the keyboard focus
    uint16_t* frameMemory = nullptr;
    SoundSystem soundSystem;

private:
    void switchKey(int key);
    void keyUp(int key);
    void takeScreenshot();
    void command(int number);
};

// Shows the finished frame and keeps the present-time average.
void Present(TApplication& application);

// The command number that ends the game.
constexpr int CommandShutdown = 1;
