#include "objects/LimitedAdd.h"
#include "objects/Player.h"
#include "objects/StatusReport.h"
#include "objects/Weapon.h"

// Picking up a weapon: its ammunition limit (the weapon's amount), then
// the ammunition it carries. Refused when that slot is already full.
bool Player::giveWeapon(int16_t slot, int32_t amount) {
    if (ammoMax[slot] > 0 && ammoMax[slot] == ammo[slot]) return false;
    const Weapon* kind = objects.WeaponTable[slot];
    ammoMax[slot] = kind != nullptr && kind->amount > 0 ? kind->amount : 0;
    giveAmmunition(slot, amount);
    return true;
}

// Ammunition for another weapon switches to it; the last unit spent
// switches to the best weapon left.
bool Player::giveAmmunition(int16_t slot, int32_t amount) {
    if (!AddWithinLimit(ammo[slot], ammoMax[slot], amount)) return false;
    Weapon* kind = objects.WeaponTable[slot];
    if (kind != nullptr && ((weapons[slot] == nullptr && ammo[slot] > 0) || unarmed == 1)) {
        weapons[slot] = kind;
        unarmed = 0;
        selectWeapon(slot);
    } else if (ammo[slot] > 0) {
        selectWeapon(slot);
    } else {
        selectBest();
    }
    if (slot == currentSlot) Report(&StatusReport::setAmmunition, ammo[slot]);
    return true;
}
