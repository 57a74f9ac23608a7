/*
 * Clears the display and shows the wait picture centred at half its size times the layout scale,
 * presenting it when there is an application. It then releases the cache.
 */
#include "game/GameFlow.h"
#include "game/MenuScene.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/LayoutScale.h"
#include "resources/ResourceGetters.h"
#include "resources/Sprite.h"
#include "shell/Application.h"
#include "shell/Display.h"
#include "shell/ShellState.h"

void ShowWaitScreen() {
    Sprite* picture = getSprite("WAITMSG.SPR");
    Bitmap& screen = *screenBitmap;
    // The clip is reset to the whole screen so that the centred picture is not cut by an earlier
    // clip.
    screen.setClip(0, 0, screen.width, screen.height);
    DisplayClear(0);
    const auto width = static_cast<int32_t>(static_cast<float>(picture->width) * LayoutScale.scaleX * 0.5f);
    const auto height = static_cast<int32_t>(static_cast<float>(picture->height) * LayoutScale.scaleY * 0.5f);
    screen.drawSpriteScaled((screen.width - width) / 2, (screen.height - height) / 2, picture, width, height);
    if (shell.application != nullptr) Present(*shell.application);
    ReleaseCache();
}
