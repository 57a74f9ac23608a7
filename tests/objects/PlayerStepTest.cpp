/*
 * Checks what a step does to the player through what lies under it: items and weapons in the thing
 * map, and liquid, exit, trigger and teleport floors in the floor map. LayUnder and Under write
 * and read the thing map at the player's cell. Wade puts the eye a quarter of its height above the
 * floor, and liquids act only once the player is that low. TeleportTest builds a level with a
 * sending floor 's' and a target floor 'T', and Arrived checks the position, the floor code and
 * the moving map together.
 */
#include "objects/LiquidFloor.h"
#include "objects/PlayerTestLevel.h"
#include "objects/TriggerFloor.h"

namespace zttest {
namespace {

class PlayerStepTest : public PlayerTest {
protected:
    // Lays the thing of `code` under the player's feet.
    void LayUnder(const Player& player, char code) { world->ThingMap[PlayerCell(player)] = static_cast<uint8_t>(code); }
    // Reads BlankCode once the thing has been taken.
    uint8_t Under(const Player& player) const { return world->ThingMap[PlayerCell(player)]; }
    // The player's eye a quarter of its height above the floor: wading.
    static void Wade(Player& player) { player.placement.y = -(player.elevation / 4); }
};

TEST_F(PlayerStepTest, AHealthItemIsTakenOnlyWhenItHelps) {
    struct Case {
        int16_t health;
        uint8_t left;
        int16_t healthAfter;
        int plays;
    };
    // At full health the item stays and no sound plays; at 60 it is taken, giving 60 + 25 = 85,
    // and its name is shown.
    for (const Case& c : {Case{100, 'i', 100, 0}, Case{60, BlankCode, 85, 1}}) {
        Player& player = StartInCorridor();
        TStatusDisplay& shown = ShowStatus();
        CountingSound& sound = CountSounds(ItemOf('i').sound);
        player.stats[StatHealth] = c.health;
        LayUnder(player, 'i');
        step();
        EXPECT_EQ(Under(player), c.left) << c.health;
        EXPECT_EQ(player.stats[StatHealth], c.healthAfter) << c.health;
        EXPECT_EQ(sound.plays, c.plays) << c.health;
        EXPECT_STREQ(shown.messageText, c.plays != 0 ? " First aid" : "") << c.health;
        // Each case builds a new level, so the display and the world are released before the next
        // Start.
        display.reset();
        ReleaseWorld(*world);
    }
}

TEST_F(PlayerStepTest, AmmunitionWithoutItsWeaponStaysWhereItLies) {
    Player& player = StartInCorridor();
    LayUnder(player, 'a');
    step();
    // Ammunition for slot 1 is left lying while slot 1 holds no weapon.
    EXPECT_EQ(Under(player), 'a');
    EXPECT_EQ(player.ammo[1], 0);
}

TEST_F(PlayerStepTest, AWeaponIsTakenRaisedAndLoaded) {
    Player& player = StartInCorridor();
    TStatusDisplay& shown = ShowStatus();
    Weapon& gun = WeaponOf('g');
    LayUnder(player, 'g');
    step();
    EXPECT_EQ(Under(player), BlankCode);
    // The weapon record puts the gun in slot 1 with 20 rounds, selects it and starts lifting it.
    EXPECT_EQ(player.weapons[1], &gun);
    EXPECT_EQ(player.ammoMax[1], 20);
    EXPECT_EQ(player.ammo[1], 20);
    EXPECT_EQ(player.currentSlot, 1);
    EXPECT_EQ(player.unarmed, 0);
    EXPECT_EQ(gun.weaponState, WeaponLifting);
    EXPECT_EQ(shown.weaponSlot, 1);
    EXPECT_EQ(shown.ammunition, 20);
    EXPECT_STREQ(shown.messageText, " A gun");
    // Its ammunition now: refused while full, taken after a few shots.
    LayUnder(player, 'a');
    step();
    // 20 of 20 rounds: nothing to gain, so it stays.
    EXPECT_EQ(Under(player), 'a');
    player.ammo[1] = 10;
    step();
    EXPECT_EQ(Under(player), BlankCode);
    // 10 + 5 = 15, and the status display follows.
    EXPECT_EQ(player.ammo[1], 15);
    EXPECT_EQ(shown.ammunition, 15);
}

TEST_F(PlayerStepTest, ALiquidTakesTenHealthAStepFromAWader) {
    Player& player = StartInCorridor(' ', 'l');
    step();
    EXPECT_EQ(player.stats[StatHealth], 100);  // the feet are at its surface
    Wade(player);
    // Once wading, each step takes 10: 100, 90, 80, 70.
    for (int16_t health : {90, 80, 70}) {
        step();
        EXPECT_EQ(player.stats[StatHealth], health);
    }
    EXPECT_EQ(player.takeHurt(), 1);
}

TEST_F(PlayerStepTest, TheExitLiquidCallsOnEveryStepAndEndsTheLevelWhenEntered) {
    Player& player = StartInCorridor(' ', 'e', "e 12 16 1 0 0 1000 CEIL FLOOR STEP STEP 1000 0\n");
    auto& liquid = *static_cast<LiquidFloor*>(world->ObjectTable['e']);
    CountingSound& sound = CountSounds(liquid.sound);
    // Without wading the exit liquid still stops and plays its sound on each step, but does not
    // end the level.
    Steps(2);
    EXPECT_EQ(sound.stops, 2);
    EXPECT_EQ(sound.plays, 2);
    EXPECT_EQ(objects.exitReached, 0);
    Wade(player);
    step();
    // Wading in the exit liquid sets exitReached.
    EXPECT_EQ(objects.exitReached, 1);
    EXPECT_EQ(world->FloorCeilingMap[PlayerCell(player)], 'e');  // a liquid is never used up
}

TEST_F(PlayerStepTest, ATriggerFloorSignalsOnceAndEmptiesItsSpawnList) {
    // The trigger record names 'u' as its target with signal 2048, and PlaceUsedThing puts a 'u'
    // at column 0, row 0.
    Player& player = StartInCorridor(' ', 't', "t 13 16 1 0 0 1000 CEIL FLOOR STEP STEP u 2048 x y\n");
    auto& trigger = *static_cast<TriggerFloor*>(world->ObjectTable['t']);
    CountingSound& sound = CountSounds(trigger.sound);
    UsedThing& target = PlaceUsedThing(0, 0);
    Steps(3);
    // Three steps on the trigger deliver the signal only once, after which its signal and spawn
    // list are emptied.
    ASSERT_EQ(target.received.size(), 1u);
    EXPECT_EQ(target.received[0], 2048u);
    EXPECT_EQ(target.lastSource, &trigger);
    EXPECT_EQ(sound.plays, 1);
    EXPECT_EQ(trigger.signal, 0);
    EXPECT_STREQ(trigger.spawnList, "");
    EXPECT_EQ(player.floorCode, 't');
}

// A teleport floor under the player sends it to the floor "T" two rows ahead.
class TeleportTest : public PlayerStepTest {
protected:
    Player& StartOnTeleport(int32_t signal) {
        // Rows count from the bottom, so 'T' in the top text row is row 3 and 's' under the player
        // is row 1; `signal` goes into the sending record.
        return Start({"W W", "W W", "WMW", "W W"}, {".T.", "...", ".s.", "..."},
                     "s 13 16 1 0 0 1000 CEIL FLOOR STEP STEP T " + std::to_string(signal) +
                         "\nT 13 16 1 100 0 1000 CEIL FLOOR STEP STEP s 0\n");
    }
    bool Arrived(const Player& player) const {
        return player.placement.x == Centre(1) && player.placement.z == Centre(3) && player.floorCode == 'T' &&
               world->MovingMap[Cell(1, 3)] == 'M' && world->MovingMap[Cell(1, 1)] == BlankCode;
    }
};

TEST_F(TeleportTest, ThePlayerSinksIsMovedAndRises) {
    Player& player = StartOnTeleport(-1);
    step();
    EXPECT_EQ(player.teleportState, -1);
    // The ride sinks the eye 16 a step from 300 toward 75, a quarter of it.
    EXPECT_EQ(player.sinkTarget, 75);
    Steps(14);
    EXPECT_EQ(player.elevation, 300 - 14 * 16);
    EXPECT_FALSE(Arrived(player));
    step();  // 60 is below the quarter: sunk, and moved
    EXPECT_TRUE(Arrived(player));
    EXPECT_EQ(player.elevation, 75);
    // The target floor is 100 higher, so the eye at 75 above it gives y = -100 - 75.
    EXPECT_EQ(player.placement.y, -100 - 75);
    EXPECT_EQ(player.teleportState, 2);
    Steps(14);
    // Rising also goes 16 a step, and the next step clamps 75 + 224 + 16 to 300 and ends the ride.
    EXPECT_EQ(player.elevation, 75 + 14 * 16);
    step();
    EXPECT_EQ(player.elevation, 300);
    EXPECT_EQ(player.teleportState, 0);
    Steps(3);  // the target floor does not send it back
    EXPECT_TRUE(Arrived(player));
    EXPECT_EQ(player.teleportState, 0);
}

TEST_F(TeleportTest, SignalsChooseTheRideAndTheLight) {
    struct Case {
        int32_t signal;
        int steps;  // until the player is moved
        int32_t light;
    };
    // Signals -1 and -2 move the player on the sixteenth step, and -2 also sets both light values
    // to 30000; -3 moves it on the first step.
    for (const Case& c : {Case{-1, 16, DefaultLightEdge}, Case{-2, 16, 30000}, Case{-3, 1, DefaultLightEdge}}) {
        Player& player = StartOnTeleport(c.signal);
        Steps(c.steps - 1);
        EXPECT_FALSE(Arrived(player)) << c.signal;
        step();
        EXPECT_TRUE(Arrived(player)) << c.signal;
        EXPECT_EQ(light.LightEdge, c.light) << c.signal;
        EXPECT_EQ(light.LightStep, c.light == 30000 ? 30000 : DefaultLightStep) << c.signal;
        ReleaseWorld(*world);
    }
}

}  // namespace
}  // namespace zttest
