/*
 * Checks how the player takes damage, dies, waits for use, respawns and runs out of lives, and how
 * interact filters commands while alive, dying or teleporting. Each test builds a level through
 * the PlayerTest fixture, then drives Player directly through interact, lifeCheck and its stats,
 * swapping in counting sounds or used things to see the side effects. A death needs a set order of
 * calls: health at zero, one lifeCheck to start sinking, a use to move deathState to 2, and then
 * the lifeCheck that respawns or ends the game.
 */
#include "objects/PlayerTestLevel.h"
#include "objects/Projectile.h"

namespace zttest {
namespace {

class PlayerLifeTest : public PlayerTest {
protected:
    // A projectile of `damage` hits the player.
    static void Hit(Player& player, Projectile& shot, int16_t damage) {
        // interact reads the damage from the projectile it is handed, so the damage has to be set
        // before the call.
        shot.damage = damage;
        CommandWord commands = CommandHit;
        player.interact(commands, &shot);
        EXPECT_EQ(commands & CommandHit, 0u);  // the shot stops at the player
    }
    // The object under code '1' comes from shotRecord, so only levels started with that record can
    // call this.
    Projectile& Shot() { return *static_cast<Projectile*>(world->ObjectTable['1']); }
    // Dies and stays dead until use is pressed.
    static void DieAndAskForRespawn(Player& player) {
        player.stats[StatHealth] = 0;
        // The first check after health reaches zero still reports playing; it only starts the
        // dying, with deathState 1.
        EXPECT_EQ(player.lifeCheck(), LifePlaying);
        CommandWord use = cmd::Use;
        // Use while dying moves deathState to 2, so the caller's next lifeCheck decides between
        // respawn and game over.
        player.interact(use, nullptr);
    }
    const std::string shotRecord = "Sprite=THING 0\nFlic=STEP\n1 8 24 1 120 0 300 0 STEP 10 STEP\n";
};

TEST_F(PlayerLifeTest, AHitTakesTheShotsDamageDownToNothing) {
    Player& player = Start({"W W", "W W", "WMW", "W W"}, {"...", "...", "...", "..."}, shotRecord);
    CountingSound& hurt = CountSounds(player.hurtSound);
    player.stats[StatHealth] = 50;
    Hit(player, Shot(), 30);
    // 50 - 30 leaves 20.
    EXPECT_EQ(player.stats[StatHealth], 20);
    EXPECT_EQ(player.takeHurt(), 1);
    Hit(player, Shot(), 30);
    // 20 - 30 stops at zero instead of going negative.
    EXPECT_EQ(player.stats[StatHealth], 0);
    EXPECT_EQ(hurt.plays, 2);
    Hit(player, Shot(), 30);  // nothing more to take
    // At zero health the hurt sound is not played again.
    EXPECT_EQ(hurt.plays, 2);
    EXPECT_EQ(player.stats[StatHealth], 0);
}

TEST_F(PlayerLifeTest, ABlowWithoutAProjectileTakesTwo) {
    Player& player = StartInCorridor();
    CommandWord commands = CommandHit;
    player.interact(commands, nullptr);
    // Health starts at 100 from the player record, and a hit without a projectile takes 2 of it.
    EXPECT_EQ(player.stats[StatHealth], 98);
}

TEST_F(PlayerLifeTest, DyingSinksToAQuarterAndTiltsTheView) {
    Player& player = StartInCorridor();
    CountingSound& hurt = CountSounds(player.hurtSound);
    player.stats[StatHealth] = 0;
    EXPECT_EQ(player.lifeCheck(), LifePlaying);
    EXPECT_EQ(player.deathState, 1);
    // Each check while dying lowers the eye by 16 from 300 toward sinkTarget, which is a quarter
    // of 300.
    EXPECT_EQ(player.elevation, 300 - 16);
    EXPECT_EQ(player.sinkTarget, 75);
    EXPECT_EQ(render.look.horizonShift, -45);
    EXPECT_EQ(hurt.plays, 1);
    // After 14 checks the eye is at 300 - 224 = 76, still above 75.
    for (int call = 2; call <= 14; ++call) EXPECT_EQ(player.lifeCheck(), LifePlaying);
    EXPECT_EQ(player.elevation, 300 - 14 * 16);
    EXPECT_EQ(hurt.stops, 0);
    player.lifeCheck();  // 60 would be below the quarter
    // The next drop to 60 is held at 75, and reaching the bottom stops the hurt sound and tilts
    // the view to its limit.
    EXPECT_EQ(player.elevation, 75);
    EXPECT_EQ(hurt.stops, 1);
    EXPECT_EQ(hurt.plays, 1);
    EXPECT_EQ(render.look.horizonShift, -render.look.horizonLimit);
}

TEST_F(PlayerLifeTest, WhileDyingOnlyUseCounts) {
    Player& player = StartInCorridor();
    UsedThing& ahead = PlaceUsedThing(1, 2);
    player.stats[StatHealth] = 0;
    player.lifeCheck();
    CommandWord commands = cmd::Forward | cmd::Fire;
    player.interact(commands, nullptr);
    // Both the given word and the stored commands are cleared, and the cell ahead is not used
    // while dying.
    EXPECT_EQ(commands, 0u);
    EXPECT_EQ(player.commands, 0u);
    EXPECT_EQ(player.deathState, 1);
    EXPECT_TRUE(ahead.received.empty());
    commands = cmd::Use | cmd::Forward;
    player.interact(commands, nullptr);
    EXPECT_EQ(commands, 0u);
    EXPECT_EQ(player.deathState, 2);
}

TEST_F(PlayerLifeTest, UseRespawnsAtTheStartWithFullHealthAndALifeLess) {
    Player& player = StartInCorridor();
    TStatusDisplay& shown = ShowStatus();
    const Placement start = world->playerPlacement;
    const int32_t startCell = PlayerCell(player);
    // The push moves the player off its start cell, so the test can see the respawn move it back.
    player.give(GivePushZ, 1000);
    // The raised maximum shows that respawn restores health to the maximum, not to 100.
    player.stats[StatMaxHealth] = 120;
    const int32_t deathCell = PlayerCell(player);
    ASSERT_NE(deathCell, startCell);
    DieAndAskForRespawn(player);
    EXPECT_EQ(player.lifeCheck(), LifeRespawned);
    EXPECT_EQ(player.lives, 4);
    EXPECT_EQ(player.deathState, 0);
    EXPECT_EQ(player.elevation, 300);
    EXPECT_EQ(player.placement.x, start.x);
    EXPECT_EQ(player.placement.y, start.y);
    EXPECT_EQ(player.placement.z, start.z);
    // The player's code in the moving map goes back from the death cell to the start cell.
    EXPECT_EQ(world->MovingMap[deathCell], BlankCode);
    EXPECT_EQ(world->MovingMap[startCell], 'M');
    EXPECT_EQ(player.stats[StatHealth], 120);
    EXPECT_EQ(shown.health, 120);
    // LifeRespawned is reported only once; the next check is back to playing.
    EXPECT_EQ(player.lifeCheck(), LifePlaying);
}

TEST_F(PlayerLifeTest, TheFifthDeathEndsTheGame) {
    Player& player = StartInCorridor();
    for (int death = 1; death <= 4; ++death) {
        DieAndAskForRespawn(player);
        EXPECT_EQ(player.lifeCheck(), LifeRespawned) << death;
    }
    // After four respawns the fifth death finds no life left and leaves lives at 0.
    DieAndAskForRespawn(player);
    EXPECT_EQ(player.lifeCheck(), LifeNoLivesLeft);
    EXPECT_EQ(player.lives, 0);
    EXPECT_EQ(player.lifeCheck(), LifeNoLivesLeft);  // and stays so
}

// Whatever the word holds, the cell ahead is used, and only used: a hit,
// a shot or a step is the player's own.
TEST_F(PlayerLifeTest, TheCellAheadIsUsedOnEveryCall) {
    Player& player = StartInCorridor();
    UsedThing& ahead = PlaceUsedThing(1, 2);
    const CommandWord words[] = {0, cmd::Forward, cmd::Use, CommandHit | cmd::Forward, cmd::Fire | cmd::Run};
    for (CommandWord given : words) {
        CommandWord commands = given;
        player.interact(commands, nullptr);
        // Whatever word is given, Use, Hit and Fire never stay in it.
        EXPECT_EQ(commands & (cmd::Use | CommandHit | cmd::Fire), 0u) << given;
    }
    ASSERT_EQ(ahead.received.size(), std::size(words));
    // The thing ahead is always handed a word that holds only Use.
    for (CommandWord received : ahead.received) EXPECT_EQ(received, cmd::Use);
    EXPECT_EQ(ahead.lastSource, &player);
    // Forward and Run came in different words yet both are held, so the kept bits build up over
    // calls.
    EXPECT_EQ(player.commands, cmd::Forward | cmd::Run);  // the rest is kept for the step
    // At heading 180 the thing is behind the player, so this call must not use it.
    player.placement.heading = 180;  // the thing is behind now
    CommandWord commands = 0;
    player.interact(commands, nullptr);
    EXPECT_EQ(ahead.received.size(), std::size(words));
}

TEST_F(PlayerLifeTest, RidingATeleportIgnoresCommands) {
    Player& player = StartInCorridor();
    UsedThing& ahead = PlaceUsedThing(1, 2);
    // A negative teleportState means a ride is under way: commands are dropped, a hit takes no
    // health and nothing ahead is used.
    player.teleportState = -1;
    CommandWord commands = cmd::Forward | CommandHit;
    player.interact(commands, nullptr);
    EXPECT_EQ(commands, 0u);
    EXPECT_EQ(player.commands, 0u);
    EXPECT_EQ(player.stats[StatHealth], 100);
    EXPECT_TRUE(ahead.received.empty());
}

}  // namespace
}  // namespace zttest
