/*
 * Owns the light tables, the screen bitmap and the library: startHook builds them in order and the
 * destructor saves settings before freeing them.
 */
#include "game/GameApplication.h"

#include <string>

#include "game/MenuScene.h"
#include "graphics/ScreenBitmap.h"
#include "objects/StatusReport.h"
#include "platform/Profile.h"
#include "render/RenderState.h"
#include "resources/ResourceLibrary.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "world/LightTables.h"

TGameApplication::TGameApplication(const char* title) : TApplication(title) {}

TGameApplication::~TGameApplication() noexcept(false) {
    if (!shell.failureReported) {
        platform::WriteProfileString("Zt", "Win", std::to_string(config.viewSize), config.settingsPath);
        // The view size is always written; the brightness only when it differs from the configured
        // value.
        if (shell.brightness != config.brightness)
            platform::WriteProfileString("Zt", "Brightness", std::to_string(shell.brightness), config.settingsPath);
    }
    // The tables' contents are released before the object holding them is destroyed.
    if (lightTables_ != nullptr) ReleaseLightTables(*lightTables_);
    lightTables_.reset();
    library_.reset();
    screen_.reset();
}

void TGameApplication::statusMessage(const char* text) { Report(&StatusReport::setMessage, text); }

// The game start: light tables, the screen bitmap, the library, the look
// limits; then the title screen.
void TGameApplication::startHook() {
    lightTables_ = std::make_unique<LightTables>();
    InitIdentityLight(*lightTables_);
    screen_ = std::make_unique<ScreenBitmap>(frameMemory);
    library_ = std::make_unique<ResourceLibrary>(config.baseFolder + "DATA\\" + config.libraryName);
    screen_->setClip(0, 0, screen_->width, screen_->height);
    // The look's limits come from the screen's height, so the bitmap must exist first.
    render.look.setUp(screen_->height);
    // Keys pressed during start-up are dropped before the title screen reads input.
    FlushInput();
    // No pointer to the scene is kept here.
    new TMenuScene(*this, MenuTitle);
}
