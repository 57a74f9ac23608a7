/*
 * Tests how actors launch shots on the shared test level. Actor::fire launches a clone of a shot
 * kind, aiming at a target of the given kind, and fireAt launches one at a fixed heading. Each
 * case rebuilds the level with Maps and reads the new clone from table entry 0 through Shot.
 * Consecutive fire calls move the spread counters, and fire returns 0 when nothing is launched.
 */
#include "objects/ActorTestLevel.h"
#include "world/Angles.h"

namespace zttest {
namespace {

class ActorFiringTest : public ActorTest {
protected:
    // Every empty table entry taken by a plain object.
    void FillTable() {
        // Filling every empty entry with a plain record leaves no free entry for a clone, which
        // the last test relies on.
        ObjectRecord record;
        record.picture = getSprite("THING");
        for (int code = 0; code < ObjectTableSize; ++code)
            if (world->ObjectTable[code] == nullptr) SetObjectSlot(*world, code, new GameObject(record));
    }
};

TEST_F(ActorFiringTest, AimsOnlyWhenThePitchWouldMissAndTheCorrectionIsInsideTheCone) {
    struct Case {
        const char* name;
        const char* things;  // a column, top row first: the target three cells ahead of the shooter
        const char* floors;
        char shooter;
        int16_t launchOffset;
        char shot;
        int16_t pitch;
        int32_t cone;
        int16_t launched;  // the pitch before the spread of -1
    };
    // The monster is 480 high, 3072 away from the shooter; the shot leaves
    // the eye, 300 above the floor, lowered by the launch offset.
    const Case cases[] = {
        {"a level target keeps the pitch", "m  M", "....", 'M', -100, '1', 0, 30, 0},
        {"rising 268 still hits", "m  M", "....", 'M', -100, '1', 5, 30, 5},
        {"rising 322 misses: aimed at the middle", "m  M", "....", 'M', -100, '1', 6, 30, 1},
        {"just below the top", "m  M", "....", 'M', 179, '1', 0, 30, 0},
        {"at the top", "m  M", "....", 'M', 180, '1', 0, 30, 356},
        {"at the foot", "m  M", "h...", 'M', -100, '1', 0, 30, 4},
        {"out of a melee blow's range", "m  M", "....", 'M', -100, '3', 6, 30, 6},
        {"far below, 32 degrees: outside the cone", "m  M", "...k", 'M', -100, '1', 0, 30, 0},
        {"far below, inside a wider cone", "m  M", "...k", 'M', -100, '1', 0, 33, 328},
        {"the cone is exclusive", "m  M", "...k", 'M', -100, '1', 0, 32, 0},
        {"191 degrees off fold to 11", "m  M", "....", 'M', -100, '1', 170, 11, 170},
        {"111 degrees off fold to 69", "m  M", "....", 'M', -100, '1', 250, 70, 1},
        {"the player is aimed at, at the middle of its height", "M  m", "....", 'm', 0, '1', 0, 90, 358},
        {"the player is aimed at even when the pitch would hit", "M  m", "....", 'm', -100, '1', 0, 90, 359},
    };
    for (const Case& c : cases) {
        Maps(1, c.things, c.floors);
        Actor& shooter = ActorOf(c.shooter);
        shooter.placement.pitch = c.pitch;
        shooter.aimCone = c.cone;
        shooter.launchOffset = c.launchOffset;
        // The player 'M' shoots at monsters and the monster 'm' shoots at the player.
        const int16_t targetKind = c.shooter == 'M' ? KindMonster : KindPlayer;
        ASSERT_EQ(shooter.Actor::fire(c.shot, targetKind), 10) << c.name;
        const Placement& launched = Shot(0).placement;
        // The first shot after a fresh level gets a pitch spread of -1, so an expected 0 becomes
        // 359 after normalising.
        EXPECT_EQ(launched.pitch, NormaliseAngle(c.launched - 1)) << c.name;
        // The shooter faces heading 0, and the first heading spread of -1 wraps it to 359.
        EXPECT_EQ(launched.heading, 359) << c.name;
        // Elevations are negative y. With the eye at y = -300 and an offset of -100, the shot
        // leaves at y = -200.
        EXPECT_EQ(launched.y, shooter.placement.y - shooter.launchOffset) << c.name;
        EXPECT_EQ(Shot(0).shooter, &shooter) << c.name;
    }
}

TEST_F(ActorFiringTest, ShotsSpreadInSharedCycles) {
    Maps(1, "   M", "....");
    Player& player = ThePlayer();
    // The spreads continue from call to call: pitch runs -1, 0, 1, -1, 0 and heading runs -1, 0,
    // 1, 0, -1.
    const int16_t pitches[] = {359, 0, 1, 359, 0};
    const int16_t headings[] = {359, 0, 1, 0, 359};
    for (int32_t shot = 0; shot < 5; ++shot) {
        ASSERT_EQ(player.Actor::fire('1', KindMonster), 10);
        EXPECT_EQ(Shot(shot).placement.pitch, pitches[shot]) << shot;
        EXPECT_EQ(Shot(shot).placement.heading, headings[shot]) << shot;
    }
    // Each fire puts its clone in a new entry, so five clones stay active.
    EXPECT_EQ(world->activeClones, 5);
}

TEST_F(ActorFiringTest, FireAtLaunchesLevelAtTheHeadingWithoutSpread) {
    Maps(1, "   m", "....");
    Monster& monster = MonsterOf('m');
    monster.launchOffset = -60;
    monster.placement.pitch = 7;
    monster.fireAt('1', 90);
    const Projectile& shot = Shot(0);
    EXPECT_EQ(shot.placement.heading, 90);
    // The monster's own pitch of 7 is ignored.
    EXPECT_EQ(shot.placement.pitch, 0);
    // The eye at 300 lowered by 60 gives y = -300 + 60 = -240.
    EXPECT_EQ(shot.placement.y, -240);
    EXPECT_EQ(shot.placement.x, monster.placement.x);
    EXPECT_EQ(shot.placement.z, monster.placement.z);
    EXPECT_EQ(shot.shooter, &monster);
    EXPECT_NE(shot.flags & FlagInFlight, 0);
    // fireAt leaves both spread counters untouched, at zero.
    EXPECT_EQ(objects.pitchSpread, 0);
    EXPECT_EQ(objects.headingSpread, 0);
}

TEST_F(ActorFiringTest, NoShotWithoutAFreeEntryOrAProjectileKind) {
    Maps(1, "   m", "....");
    Monster& monster = MonsterOf('m');
    // None of these codes names a projectile kind, so neither call launches anything.
    for (char code : {'Z', 'W', 'm'}) {
        EXPECT_EQ(monster.Actor::fire(code, KindPlayer), 0) << code;
        monster.fireAt(code, 0);
    }
    EXPECT_EQ(world->ObjectTable[0], nullptr);
    EXPECT_EQ(world->activeClones, 0);
    FillTable();
    // With the table full, even the real shot kind '1' finds no entry for its clone.
    EXPECT_EQ(monster.Actor::fire('1', KindPlayer), 0);
    monster.fireAt('1', 0);
    EXPECT_EQ(world->activeClones, 0);
    EXPECT_EQ(objects.pitchSpread, 0);
}

}  // namespace
}  // namespace zttest
