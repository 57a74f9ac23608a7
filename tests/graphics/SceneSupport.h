#pragma once
// A small fixed scene drawn through the three polygon fills the way the
// view draws: floor and ceiling, walls far to near, then a keyed and a
// translucent sprite. Used by the golden-image test and the benchmark's
// checks.

#include <vector>

#include "GraphicsTestSupport.h"

namespace zttest {

struct SceneTextures {
    OwnedSprite wall;      // 64 x 64, stored column by column
    OwnedSprite floor;     // 128 x 128
    OwnedSprite ceiling;   // 64 x 64
    OwnedSprite keyed;     // 32 x 32, flag 8
    OwnedSprite glass;     // 16 x 16, flag 1
};

SceneTextures MakeSceneTextures();

// Draws the scene into the locked 320 x 200 screen.
void DrawScene(ScreenBitmap& screen, SceneTextures& textures);

}  // namespace zttest
