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

// The aiming mark in the middle of the view, when the level has one.
void AimAtTheMiddle(WeaponPose& pose, const ViewWindow& window, int32_t viewSize) {
    const World* world = worldState.current;
    GameObject* mark = world != nullptr ? world->ObjectTable[AimingMarkCode] : nullptr;
    if (mark == nullptr) return;
    pose.mark = mark->currentPicture();
    pose.markWidth = OnScreen(pose.mark->width, LayoutScale.scaleX, 1.0, viewSize);
    pose.markHeight = OnScreen(pose.mark->height, LayoutScale.scaleY, 1.0, viewSize);
    pose.markX = (window.left + window.right - pose.markWidth) / 2;
    pose.markY = (window.top + window.bottom - pose.markHeight) / 2;
}

}  // namespace

// Right of the middle at the bottom of the view; while lifting or lowering
// only a half or a quarter of it shows.
WeaponPose Weapon::overlayPose() {
    WeaponPose pose;
    if (screenBitmap == nullptr || picture == nullptr) return pose;
    const ViewWindow& window = render.view.window;
    const int32_t viewSize = render.view.viewSize;
    pose.weapon = this;
    pose.picture = picture;
    pose.width = OnScreen(picture->width, LayoutScale.scaleX, 0.5, viewSize);
    pose.height = OnScreen(picture->height, LayoutScale.scaleY, 0.5, viewSize);
    const int32_t across = window.left + window.right;
    pose.x = across / 4 + (across - pose.width) / 2 + drawOffsetX;
    pose.base = window.bottom + drawOffsetY;
    pose.lift = (pose.height - 2) >> transition;
    AimAtTheMiddle(pose, window, viewSize);
    return pose;
}

void Weapon::drawOverlay() { DrawWeaponPose(overlayPose()); }

void DrawWeaponPose(const WeaponPose& pose) {
    if (pose.picture == nullptr) return;
    screenBitmap->drawSprite(pose.x, pose.base - pose.lift, pose.picture, pose.width, pose.height);
    if (pose.mark != nullptr) screenBitmap->drawSprite(pose.markX, pose.markY, pose.mark, pose.markWidth, pose.markHeight);
}
