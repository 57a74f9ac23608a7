#pragma once
// The game's application: its start hook builds the game-wide objects
// and shows the first screen.

#include "shell/Application.h"

class TGameApplication : public TApplication {
public:
    explicit TGameApplication(const char* title) : TApplication(title) {}
    // Writes the live view size back to the settings file.
    ~TGameApplication() override;

    void startHook() override;
};
