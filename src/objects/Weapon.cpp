/*
 * Registers each weapon in its slot of the weapon table while it lives.
 */
#include "objects/Weapon.h"

#include "objects/ObjectsState.h"
#include "startup/Messages.h"
#include "world/LevelLine.h"

// A later weapon that took this slot stays registered.
Weapon::~Weapon() {
    if (slot >= 0 && slot < WeaponSlots && objects.WeaponTable[slot] == this) objects.WeaponTable[slot] = nullptr;
}

void Weapon::readParameters(LevelLine& line) {
    line.readInt16(slot);
    if (slot < 0 || slot >= WeaponSlots) line.reject(MessageText(16), "weapon slot %d is not 0..9", slot);
    line.readInt16(fireFrame);
    Item::readParameters(line);
    // Replaces any earlier weapon of the same slot.
    objects.WeaponTable[slot] = this;
}
