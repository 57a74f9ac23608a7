/*
 * Carries the player's maximum health, weapons, ammunition and selected slot over a save or a
 * level change. saveCarryOver fills a PlayerCarryOver from the player, and restoreCarryOver
 * applies one to a newly built player.
 */
#include "objects/Player.h"
#include "objects/StatusReport.h"

namespace {

constexpr int16_t RestoredHealth = 100;

}  // namespace

// Slots without a weapon keep the record's numbers as they were.
void Player::saveCarryOver(PlayerCarryOver& record) const {
    record.health = stats[StatHealth];
    record.maxHealth = stats[StatMaxHealth];
    for (int32_t slot = 0; slot < WeaponSlots; ++slot) {
        // The held flag is written for every slot, so a slot emptied since the last save reads as
        // not held.
        record.held[slot] = weapons[slot] != nullptr ? 1 : 0;
        if (weapons[slot] == nullptr) continue;
        record.ammoMax[slot] = ammoMax[slot];
        record.ammo[slot] = ammo[slot];
    }
    record.currentSlot = currentSlot;
}

// The health always starts at 100 again.
void Player::restoreCarryOver(const PlayerCarryOver& record) {
    stats[StatHealth] = RestoredHealth;
    Report(&StatusReport::setHealth, RestoredHealth);
    stats[StatMaxHealth] = static_cast<int16_t>(record.maxHealth);
    for (int32_t slot = 0; slot < WeaponSlots; ++slot) {
        if (record.held[slot] == 0) continue;
        // The weapon comes from this level's table for that slot and is null where the level
        // defines none.
        weapons[slot] = objects.WeaponTable[slot];
        ammoMax[slot] = static_cast<int16_t>(record.ammoMax[slot]);
        ammo[slot] = static_cast<int16_t>(record.ammo[slot]);
    }
    // An out-of-range slot leaves the current slot and the ammunition display unchanged; the
    // weapons above are already restored.
    if (record.currentSlot < 0 || record.currentSlot >= WeaponSlots) return;  // a damaged record
    const auto slot = static_cast<int16_t>(record.currentSlot);
    selectWeapon(slot);
    Report(&StatusReport::setAmmunition, ammo[slot]);
}
