#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/LayoutScale.h"
#include "objects/Weapon.h"
#include "render/RenderState.h"
#include "world/World.h"

namespace {

constexpr uint8_t AimingMarkCode = '0';

// A picture size on the screen for a view of `viewSize` 32nds.
int32_t OnScreen(int16_t size, float layoutScale, double share, int32_t viewSize) {
    return static_cast<int32_t>(size * layoutScale * share) * viewSize >> 5;
}

void DrawAimingMark(const ViewWindow& window, int32_t viewSize) {
    const World* world = worldState.current;
    GameObject* mark = world != nullptr ? world->ObjectTable[AimingMarkCode] : nullptr;
    if (mark == nullptr) return;
    Sprite* picture = mark->currentPicture();
    const int32_t w = OnScreen(picture->width, LayoutScale.scaleX, 1.0, viewSize);
    const int32_t h = OnScreen(picture->height, LayoutScale.scaleY, 1.0, viewSize);
    screenBitmap->drawSprite((window.left + window.right - w) / 2, (window.top + window.bottom - h) / 2, picture, w, h);
}

}  // namespace

// Right of the middle at the bottom of the view; while lifting or lowering
// only a half or a quarter of it shows.
void Weapon::drawOverlay() {
    if (screenBitmap == nullptr || picture == nullptr) return;
    const ViewWindow& window = render.view.window;
    const int32_t viewSize = render.view.viewSize;
    const int32_t w = OnScreen(picture->width, LayoutScale.scaleX, 0.5, viewSize);
    const int32_t h = OnScreen(picture->height, LayoutScale.scaleY, 0.5, viewSize);
    const int32_t across = window.left + window.right;
    const int32_t x = across / 4 + (across - w) / 2 + drawOffsetX;
    const int32_t y = window.bottom - ((h - 2) >> transition) + drawOffsetY;
    screenBitmap->drawSprite(x, y, picture, w, h);
    DrawAimingMark(window, viewSize);
}
