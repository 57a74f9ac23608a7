#include "game/GameApplication.h"

#include <string>

#include "game/BlankScene.h"
#include "platform/Profile.h"
#include "startup/Config.h"

TGameApplication::~TGameApplication() {
    platform::WriteProfileString("Zt", "Win", std::to_string(config.viewSize), config.settingsPath);
}

void TGameApplication::startHook() { new TBlankScene(*this); }
