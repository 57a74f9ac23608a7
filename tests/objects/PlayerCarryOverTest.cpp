/*
 * Checks what a player takes from one level to the next through a PlayerCarryOver record.
 * saveCarryOver writes health, maximum health, which slots hold weapons, their rounds and the
 * current slot. restoreCarryOver on the next level's player brings back all of these but health,
 * which starts at 100, and updates the status display.
 */
#include "objects/PlayerTestLevel.h"

namespace zttest {
namespace {

using PlayerCarryOverTest = PlayerTest;

TEST_F(PlayerCarryOverTest, WeaponsAndAmmunitionGoToTheNextLevelHealthStartsAgain) {
    Player& player = StartInCorridor();
    player.stats[StatHealth] = 40;
    player.stats[StatMaxHealth] = 150;
    player.weapons[1] = &WeaponOf('g');
    player.ammoMax[1] = 20;
    player.ammo[1] = 7;
    player.weapons[3] = &WeaponOf('r');
    player.ammoMax[3] = player.ammo[3] = 8;
    player.ammoMax[2] = player.ammo[2] = 6;  // rounds without the weapon
    player.currentSlot = 3;
    PlayerCarryOver record;
    record.ammo[2] = record.ammoMax[2] = 99;
    player.saveCarryOver(record);
    EXPECT_EQ(record.health, 40);
    EXPECT_EQ(record.maxHealth, 150);
    const int32_t held[WeaponSlots] = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    // Only slots 1 and 3 hold weapons, so only they are marked held; slot 2 has rounds but no
    // weapon.
    EXPECT_TRUE(std::equal(std::begin(held), std::end(held), record.held));
    EXPECT_EQ(record.ammo[1], 7);
    EXPECT_EQ(record.ammoMax[3], 8);
    EXPECT_EQ(record.ammo[2], 99);  // left as it was
    EXPECT_EQ(record.currentSlot, 3);

    // The level is set up again to stand for the next one, so WeaponOf now gives the weapons of
    // the new level.
    ReleaseWorld(*world);
    Player& next = StartInCorridor();
    TStatusDisplay& shown = ShowStatus();
    next.restoreCarryOver(record);
    EXPECT_EQ(next.stats[StatHealth], 100);
    EXPECT_EQ(shown.health, 100);
    EXPECT_EQ(next.stats[StatMaxHealth], 150);
    EXPECT_EQ(next.weapons[1], &WeaponOf('g'));
    EXPECT_EQ(next.weapons[2], nullptr);
    EXPECT_EQ(next.weapons[3], &WeaponOf('r'));
    EXPECT_EQ(next.ammoMax[1], 20);
    EXPECT_EQ(next.ammo[1], 7);
    // Slot 2 is not held in the record, so its 99 rounds are not restored and the slot stays at 0.
    EXPECT_EQ(next.ammo[2], 0);
    EXPECT_EQ(next.currentSlot, 3);
    // The restored current weapon starts lifting, and the display shows its 8 rounds.
    EXPECT_EQ(WeaponOf('r').weaponState, WeaponLifting);
    EXPECT_EQ(shown.ammunition, 8);
}

// Restoring from a damaged record must keep the current and pending slot inside the ten slots, and
// must not arm a slot the level has no weapon for.
TEST_F(PlayerCarryOverTest, ADamagedRecordChangesNoSlotOutsideTheTen) {
    Player& player = StartInCorridor();
    PlayerCarryOver record;
    record.maxHealth = 100;
    record.held[5] = 1;  // the level has no weapon for slot 5
    record.ammoMax[5] = record.ammo[5] = 3;
    // A slot below 0, at 10 or at the largest 32-bit value leaves both current and pending slot at
    // 0.
    for (int32_t slot : {-1, 10, 0x7FFFFFFF}) {
        record.currentSlot = slot;
        player.restoreCarryOver(record);
        EXPECT_EQ(player.currentSlot, 0) << slot;
        EXPECT_EQ(player.pendingSlot, 0) << slot;
    }
    EXPECT_EQ(player.weapons[5], nullptr);
    record.currentSlot = 5;
    // Slot 5 is held in the record but has no weapon on this level, so choosing it leaves slot 0.
    player.restoreCarryOver(record);
    EXPECT_EQ(player.currentSlot, 0);
}

}  // namespace
}  // namespace zttest
