#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Weapon.h"

namespace {

constexpr int32_t QuickStep = 20;  // every step
constexpr int16_t LiftSteps = 2;
constexpr int16_t LowerSteps = 3;

void ShotLeaves(const Weapon& weapon) {
    if (objects.player != nullptr) objects.player->fire(static_cast<char>('0' + weapon.slot), KindMonster);
}

// One frame of the fire animation; the shot leaves at the fire frame, or
// at the end when the fire frame lies beyond it.
void AdvanceFiring(Weapon& weapon) {
    weapon.transition = 0;
    ++weapon.frameIndex;
    if (weapon.frameIndex == weapon.fireFrame) ShotLeaves(weapon);
    const int16_t frames = weapon.flic != nullptr ? weapon.flic->count : 0;
    if (weapon.frameIndex < frames) return;
    weapon.weaponState = WeaponReady;
    weapon.frameIndex = 0;
    if (frames < weapon.fireFrame) ShotLeaves(weapon);
}

// The current frame becomes the picture, for as long as the frame lasts.
void ShowFrame(Weapon& weapon) {
    weapon.flags |= FlagSeeThrough;
    if (weapon.flic == nullptr) return;
    const FlicFrameInfo frame = frameInfo(weapon.flic, weapon.frameIndex, ViewAngle(weapon));
    weapon.picture = frame.sprite;
    weapon.drawOffsetX = frame.x;
    weapon.drawOffsetY = frame.y;
    setCurrentPeriod(frame.delay);
}

}  // namespace

void Weapon::raise() {
    if (weaponState == WeaponLifting || weaponState == WeaponReady) return;
    weaponState = WeaponLifting;
    frameIndex = 0;
    drawOffsetX = drawOffsetY = 0;
    if (flic != nullptr) picture = frameInfo(flic, 0, ViewAngle(*this)).sprite;
    transition = LiftSteps;
    schedule(ActionOf<Weapon, &Weapon::animate>, QuickStep);
}

void Weapon::lower() {
    if (weaponState == WeaponLowering || weaponState == WeaponHolstered) return;
    weaponState = WeaponLowering;
    transition = 0;
    frameIndex = 0;
}

bool Weapon::pullTrigger() {
    if (weaponState != WeaponReady) return false;
    weaponState = WeaponFiring;
    frameIndex = 0;
    transition = 0;
    return true;
}

void Weapon::animate() {
    if (weaponState == WeaponLifting) {
        if (--transition <= 0) weaponState = WeaponReady;
        setCurrentPeriod(QuickStep);
        return;
    }
    if (weaponState == WeaponLowering) {
        if (++transition >= LowerSteps) {
            weaponState = WeaponHolstered;
            dropCurrent();
        }
        setCurrentPeriod(QuickStep);
        return;
    }
    if (weaponState == WeaponFiring) AdvanceFiring(*this);
    // The last shot may have sent the weapon down.
    if (weaponState != WeaponLowering) ShowFrame(*this);
}
