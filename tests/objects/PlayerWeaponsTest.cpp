/*
 * Checks the player's weapon slots: switching, which selections are ignored, the switch after the
 * last round, weapons gained through ammunition or pick-up, and firing. Arm builds a corridor with
 * the gun in slot 1 (10 rounds) and the rifle in slot 3 (4 rounds), selects slot 1 and raises the
 * gun until it is ready. Rearm releases the world and arms again for cases that need a fresh
 * level. A switch goes through pendingSlot: the weapon in hand is lowered, and only once it is
 * down does currentSlot change and the new weapon start to rise.
 */
#include "objects/PlayerTestLevel.h"

namespace zttest {
namespace {

// The player holds the gun (slot 1, ready) and the rifle (slot 3).
class PlayerWeaponsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Arm();
    }
    // A new level with the player armed as above.
    void Rearm() {
        // Start builds a new world, so the old one is released first.
        ReleaseWorld(*world);
        Arm();
    }
    void Arm() {
        player = &StartInCorridor();
        gun = &WeaponOf('g');
        rifle = &WeaponOf('r');
        Hold(1, gun, 10);
        Hold(3, rifle, 4);
        player->unarmed = 0;
        player->currentSlot = player->pendingSlot = 1;
        gun->raise();
        // Every test begins with the gun ready, and the assertion stops the test if raising did
        // not get there.
        Steps(2);
        ASSERT_EQ(gun->weaponState, WeaponReady);
    }
    void Hold(int16_t slot, Weapon* weapon, int16_t rounds) {
        player->weapons[slot] = weapon;
        // Both slots get a maximum of 20, so given or taken rounds have room.
        player->ammoMax[slot] = 20;
        player->ammo[slot] = rounds;
    }
    Player* player = nullptr;
    Weapon* gun = nullptr;
    Weapon* rifle = nullptr;
};

TEST_F(PlayerWeaponsTest, SwitchingWaitsUntilTheWeaponInHandIsDown) {
    TStatusDisplay& shown = ShowStatus();
    player->selectWeapon(3);
    EXPECT_EQ(gun->weaponState, WeaponLowering);
    EXPECT_EQ(player->pendingSlot, 3);
    EXPECT_EQ(player->currentSlot, 1);
    // Two steps into lowering the gun, slot 1 is still current and the rifle is untouched.
    Steps(2);
    EXPECT_EQ(player->currentSlot, 1);
    EXPECT_EQ(rifle->weaponState, WeaponHolstered);
    Steps(2);
    EXPECT_EQ(gun->weaponState, WeaponHolstered);
    // After four steps the gun is down, slot 3 is current, the rifle is rising and the status
    // shows its 4 rounds.
    EXPECT_EQ(player->currentSlot, 3);
    EXPECT_NE(rifle->weaponState, WeaponHolstered);
    EXPECT_EQ(shown.ammunition, 4);
    Steps(3);
    EXPECT_EQ(rifle->weaponState, WeaponReady);
    EXPECT_EQ(player->count(), 1);  // the watcher is gone
}

TEST_F(PlayerWeaponsTest, SelectingIsIgnoredWhenThereIsNothingToSwitchTo) {
    player->ammo[3] = 0;
    player->ammoMax[2] = player->ammo[2] = 5;  // rounds without the weapon
    // Each of these slots lacks a weapon with rounds or is already current, so the gun stays ready
    // and pendingSlot stays 1.
    for (int16_t slot : {int16_t{-1}, int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{12}}) {
        player->selectWeapon(slot);
        EXPECT_EQ(player->pendingSlot, 1) << slot;
        EXPECT_EQ(gun->weaponState, WeaponReady) << slot;
    }
    player->ammo[3] = 4;
    player->pendingSlot = 3;  // already on its way
    // Selecting the slot that is already pending does not lower the gun again.
    player->selectWeapon(3);
    EXPECT_EQ(gun->weaponState, WeaponReady);
}

TEST_F(PlayerWeaponsTest, TheLastShotSwitchesToTheBestWeaponLeft) {
    struct Case {
        int16_t rifleRounds;
        int16_t slotAfter;
        int16_t unarmed;
    };
    // With the rifle loaded the last shot switches to slot 3; with it empty the player ends in
    // slot 0, unarmed.
    for (const Case& c : {Case{4, 3, 0}, Case{0, 0, 1}}) {
        Rearm();
        player->ammo[1] = 1;
        player->ammo[3] = c.rifleRounds;
        // Firing the last round lowers the gun at once.
        player->fire('1', KindMonster);
        EXPECT_EQ(player->ammo[1], 0);
        EXPECT_EQ(gun->weaponState, WeaponLowering);
        EXPECT_EQ(player->unarmed, c.unarmed);
        Steps(4);
        EXPECT_EQ(player->currentSlot, c.slotAfter) << c.rifleRounds;
        EXPECT_EQ(rifle->weaponState != WeaponHolstered, c.slotAfter == 3) << c.rifleRounds;
        EXPECT_EQ(gun->weaponState, WeaponHolstered);
    }
}

TEST_F(PlayerWeaponsTest, AmmunitionForAnotherWeaponSwitchesToIt) {
    player->weapons[3] = nullptr;
    player->ammo[3] = 0;
    player->ammoMax[3] = 8;
    // Rounds for an empty slot bring in the level's rifle along with them and select it.
    EXPECT_TRUE(player->give(GiveAmmunition + 3, 3));
    EXPECT_EQ(player->weapons[3], rifle);
    EXPECT_EQ(player->ammo[3], 3);
    EXPECT_EQ(player->pendingSlot, 3);
    EXPECT_EQ(gun->weaponState, WeaponLowering);
}

TEST_F(PlayerWeaponsTest, AWeaponCodeForASlotTheLevelHasNoWeaponForGivesNothing) {
    // give reports true even though the level has no weapon for slot 5 and nothing changes.
    EXPECT_TRUE(player->give(GiveWeapon + 5, 3));
    EXPECT_EQ(player->weapons[5], nullptr);
    EXPECT_EQ(player->ammoMax[5], 0);
    EXPECT_EQ(player->ammo[5], 0);
    EXPECT_EQ(gun->weaponState, WeaponReady);
}

TEST_F(PlayerWeaponsTest, ATakenWeaponReplacesTheReadyOne) {
    player->weapons[3] = nullptr;
    player->addWeapon(rifle);
    EXPECT_EQ(player->weapons[3], rifle);
    EXPECT_EQ(player->pendingSlot, 3);
    EXPECT_EQ(gun->weaponState, WeaponLowering);
    Steps(4);
    EXPECT_EQ(player->currentSlot, 3);
    // A weapon already held changes nothing but the pending slot.
    player->addWeapon(gun);
    EXPECT_EQ(player->weapons[1], gun);
    EXPECT_EQ(player->pendingSlot, 1);
}

TEST_F(PlayerWeaponsTest, FireStartsTheReadyWeaponWithRoundsLeft) {
    struct Case {
        int16_t rounds;
        int16_t state;
        bool firing;
    };
    // Only a ready weapon with rounds fires; Fire is cleared from the stored commands in every
    // case, and firing stops and then plays the gun's sound.
    for (const Case& c : {Case{3, WeaponReady, true}, Case{0, WeaponReady, false}, Case{3, WeaponLifting, false}}) {
        Rearm();
        CountingSound& sound = CountSounds(gun->sound);
        player->ammo[1] = c.rounds;
        gun->weaponState = c.state;
        CommandWord commands = cmd::Fire;
        player->interact(commands, nullptr);
        EXPECT_EQ(gun->weaponState == WeaponFiring, c.firing) << c.rounds << " " << c.state;
        EXPECT_EQ(sound.stops, c.firing ? 1 : 0);
        EXPECT_EQ(sound.plays, c.firing ? 1 : 0);
        EXPECT_EQ(player->commands & cmd::Fire, 0u);
    }
}

}  // namespace
}  // namespace zttest
