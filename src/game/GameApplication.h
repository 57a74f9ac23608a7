#pragma once
// The game's application: its start hook builds the game-wide objects (the
// start-up light tables, the screen bitmap over the frame memory, the
// resource library) and shows the title screen.

#include <memory>

#include "shell/Application.h"

class ResourceLibrary;
class ScreenBitmap;
struct LightTables;

class TGameApplication : public TApplication {
public:
    explicit TGameApplication(const char* title);
    // Writes the live view size back to the settings file (unless a failure
    // was reported), then frees the game-wide objects. A failure here
    // reaches the entry point.
    ~TGameApplication() noexcept(false) override;

    void startHook() override;
    void statusMessage(const char* text) override;

private:
    std::unique_ptr<LightTables> lightTables_;
    std::unique_ptr<ScreenBitmap> screen_;
    std::unique_ptr<ResourceLibrary> library_;
};
