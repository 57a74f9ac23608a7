/*
 * A scene whose every frame draws black, rests and returns 0.
 */
#include "game/BlankScene.h"

#include "platform/Platform.h"
#include "shell/Display.h"

int TBlankScene::frame() {
    DisplayClear(0);
    DisplayLock();
    DisplayUnlock();
    platform::Get().sleepMs(10);
    return 0;
}
