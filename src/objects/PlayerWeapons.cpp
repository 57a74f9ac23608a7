/*
 * Weapon switching for the player. A chosen or newly picked-up weapon becomes pendingSlot. If
 * nothing is in hand it is raised at once; otherwise the weapon in hand is lowered and
 * switchWatcher, scheduled with the step period, waits until that weapon is holstered before
 * raising the pending one. A pending slot of 0 ends the switch with nothing raised.
 */
#include "objects/Player.h"
#include "objects/StatusReport.h"
#include "objects/Weapon.h"

namespace {

constexpr int32_t EveryStep = 41;

}  // namespace

void Player::selectWeapon(int16_t slot) {
    if (slot < 0 || slot >= WeaponSlots) return;
    Weapon* chosen = weapons[slot];
    Weapon* inHand = weaponInHand();
    // The choice is also skipped while a switch to this same slot is under way, so pressing again
    // does not restart the lowering.
    if (chosen == nullptr || chosen == inHand || ammo[slot] == 0 || slot == pendingSlot) return;
    pendingSlot = slot;
    if (inHand == nullptr) {
        currentSlot = slot;
        chosen->raise();
    } else if (inHand->weaponState != WeaponLowering) {
        lowerForSwitch();
    }
}

// The highest slot with ammunition; with none left the player is unarmed.
void Player::selectBest() {
    // Slot 0 is never tried; it is the unarmed state that the fall-through below sets.
    for (int16_t slot = WeaponSlots - 1; slot > 0; --slot) {
        if (ammo[slot] > 0) {
            selectWeapon(slot);
            Report(&StatusReport::setAmmunition, ammo[slot]);
            return;
        }
    }
    lowerForSwitch();
    pendingSlot = 0;
    unarmed = 1;
}

void Player::addWeapon(Weapon* weapon) {
    if (weapon == nullptr || weapon->slot < 0 || weapon->slot >= WeaponSlots) return;
    pendingSlot = weapon->slot;
    if (weapons[pendingSlot] != nullptr) return;
    Weapon* inHand = weaponInHand();
    weapons[pendingSlot] = weapon;
    if (inHand == nullptr) {
        currentSlot = pendingSlot;
        weapon->raise();
    } else if (inHand->weaponState == WeaponReady) {
        lowerForSwitch();
    }
}

void Player::lowerForSwitch() {
    if (Weapon* inHand = weaponInHand()) inHand->lower();
    schedule(ActionOf<Player, &Player::switchWatcher>, EveryStep);
}

// Every step until the weapon in hand is down; then the pending one comes up.
void Player::switchWatcher() {
    Weapon* inHand = weaponInHand();
    if (inHand != nullptr && inHand->weaponState != WeaponHolstered) return;
    dropCurrent();
    if (inHand == nullptr) return;
    currentSlot = pendingSlot;
    // A pending slot of 0, set by selectBest, leaves the player empty-handed after the old weapon
    // is dropped.
    if (currentSlot == 0) return;
    if (Weapon* next = weaponInHand()) next->raise();
    Report(&StatusReport::setAmmunition, ammo[currentSlot]);
}
