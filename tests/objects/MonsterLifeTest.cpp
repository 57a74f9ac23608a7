#include <algorithm>
#include <cstdlib>

#include "objects/Door.h"
#include "objects/MonsterTestLevel.h"
#include "objects/TriggerFloor.h"
#include "resources/ResourceGetters.h"

namespace zttest {
namespace {

using MonsterLifeTest = MonsterTest;

// The monster stands at column 1, row 1; the player far to the north.
const std::vector<std::string> Room = {"WWW", "WMW", "W W", "W W", "WmW", "WWW"};

TEST_F(MonsterLifeTest, ADeadMonsterLiesOnItsLastFramePassableAndCounted) {
    for (int32_t speed : {40, 0}) {
        Start(Room, MonsterRecord({.speed = speed}));
        Monster& monster = MonsterOf('m');
        CountingSound& dying = CountSounds({&monster.death});
        const int32_t cell = CellOf(monster);
        KillAndWait(monster);
        EXPECT_EQ(monster.state, &monster.death);
        EXPECT_EQ(monster.hitPoints, 0);
        EXPECT_EQ(monster.death.frameIndex, 1) << speed;
        EXPECT_EQ(monster.death.picture, frameAt(getFlic("STEP"), 1, 0).sprite);
        EXPECT_EQ(monster.currentPicture(), monster.death.picture);
        EXPECT_EQ(monster.death.count(), 0) << "the frames stop";
        EXPECT_EQ(monster.count(), 0) << "the monster's step stops";
        EXPECT_TRUE(monster.flags & FlagPassable);
        EXPECT_EQ(monster.inactive, 1);
        EXPECT_EQ(world->MovingMap[cell], BlankCode);
        EXPECT_EQ(dying.plays, 1);
        // A stationary monster is no kill: it is not in the level total.
        EXPECT_EQ(objects.killCount, speed == 0 ? 0 : 1) << speed;

        // Further shots pass the body.
        CommandWord commands = CommandHit;
        monster.interact(commands, Entry('9'));
        EXPECT_EQ(commands, CommandHit);
    }
}

TEST_F(MonsterLifeTest, AKeyIsDroppedAnywhereOtherDropsOnlyIntoEmptyDryCells) {
    struct Case {
        char drop;
        int32_t speed;
        char floor;
        uint8_t lying;  // what lies in the cell before
        uint8_t after;
    };
    const Case cases[] = {
        {'k', 40, '.', BlankCode, 'k'},
        {'k', 40, '.', 'i', 'k'},  // over the item lying there
        {'k', 40, 'l', BlankCode, 'k'},
        {'k', 0, '.', BlankCode, 'k'},
        {'a', 40, '.', BlankCode, 'a'},
        {'a', 40, 'l', BlankCode, BlankCode},
        {'a', 40, '.', 'i', 'i'},
        {'a', 0, '.', BlankCode, BlankCode},
        {'q', 40, '.', BlankCode, BlankCode},  // names nothing
        // Names something that may not lie in the thing map.
        {'M', 40, '.', BlankCode, BlankCode},  // the player: its use of the cell ahead would find itself
        {'m', 40, '.', BlankCode, BlankCode},
        {'W', 40, '.', BlankCode, BlankCode},
        {'D', 40, '.', BlankCode, BlankCode},
        {'l', 40, '.', BlankCode, BlankCode},
        {'9', 40, '.', BlankCode, BlankCode},
    };
    for (const Case& c : cases) {
        const std::string monsterRow = std::string(".") + c.floor + ".";
        Start(Room, MonsterRecord({.speed = c.speed, .drop = c.drop}), {"...", "...", "...", "...", monsterRow, "..."});
        Monster& monster = MonsterOf('m');
        const int32_t cell = CellOf(monster);
        world->ThingMap[cell] = c.lying;
        KillAndWait(monster);
        EXPECT_EQ(world->ThingMap[cell], c.after) << c.drop << " " << c.speed << " " << c.floor << " " << c.lying;
    }
}

TEST_F(MonsterLifeTest, AWalkerDyingInADoorwayLeavesIt) {
    Start(Room, MonsterRecord({}));
    Monster& monster = MonsterOf('m');
    world->ThingMap[CellOf(monster)] = 'D';
    auto& door = static_cast<Door&>(*Entry('D'));
    door.occupants = 1;
    KillAndWait(monster);
    EXPECT_EQ(door.occupants, 0);
    EXPECT_EQ(world->ThingMap[CellOf(monster)], 'D');
}

// "t" and "u" list the dormant monster "d"; "t" lists the stationary "s"
// too.
const std::string TriggerFloors =
    "Sprite=FLOOR 0\n"
    "t 13 16 1 0 0 1000 CEIL FLOOR STEP STEP X 0 d s\n"
    "u 13 16 1 0 0 1000 CEIL FLOOR STEP STEP X 0 d\n";

TEST_F(MonsterLifeTest, TriggerFloorsBringDormantMonstersIntoPlayAndCountThemInTheTotal) {
    Start({"WWWWW", "WM  W", "Wm sW", "W d W", "WWWWW"},
          MonsterRecord({}) + MonsterRecord({.code = 'd', .hitPoints = -50}) + MonsterRecord({.code = 's', .speed = 0}),
          {".....", ".tu..", ".....", ".....", "....."}, TriggerFloors);
    // The walker, and the dormant monster once for each floor that lists it.
    EXPECT_EQ(worldState.monsterTotal, 3);
    Monster& dormant = MonsterOf('d');
    const int32_t start = Cell(2, 1);
    EXPECT_EQ(world->MovingMap[start], BlankCode);

    dormant.hitPoints = 7;
    dormant.placement.x += 300;
    auto& first = static_cast<TriggerFloor&>(*Entry('t'));
    first.trigger();
    EXPECT_EQ(first.spawnList[0], '\0');
    EXPECT_EQ(world->MovingMap[start], 'd');
    EXPECT_EQ(dormant.placement.x, Centre(2));
    EXPECT_EQ(dormant.placement.z, Centre(1));
    EXPECT_EQ(dormant.hitPoints, 50);
    EXPECT_EQ(dormant.spawnCount, 1);
    EXPECT_EQ(dormant.state, &dormant.idle);
    EXPECT_EQ(objects.killCount, 0);

    // Listed again while it lives, it counts as killed and stays put.
    MovePlayer(1, 2);
    dormant.placement.x += 300;
    static_cast<TriggerFloor&>(*Entry('u')).trigger();
    EXPECT_EQ(objects.killCount, 1);
    EXPECT_EQ(dormant.placement.x, Centre(2) + 300);
}

TEST_F(MonsterLifeTest, ASpawnBringsADeadMonsterBackToItsStartWithFullHitPoints) {
    Start(Room, MonsterRecord({}));
    Monster& monster = MonsterOf('m');
    const Placement start = monster.placement;
    monster.behaviourStep();
    monster.hitPoints = 10;
    Steps(60);  // it walks toward the player
    const int32_t body = CellOf(monster);
    ASSERT_NE(body, Cell(1, 1));
    KillAndWait(monster);
    ASSERT_EQ(objects.killCount, 1);

    monster.spawn();
    EXPECT_EQ(monster.placement.z, start.z);
    EXPECT_EQ(world->MovingMap[CellOf(monster)], 'm');
    EXPECT_EQ(world->MovingMap[body], BlankCode);
    EXPECT_EQ(monster.hitPoints, 50);
    EXPECT_EQ(monster.state, &monster.idle);
    EXPECT_EQ(objects.killCount, 1);
    // It wakes again, and steps again.
    monster.behaviourStep();
    EXPECT_EQ(monster.state, &monster.chase);
    EXPECT_EQ(monster.count(), 1);
}

// Whatever it was doing (chasing, dying, lying dead), a spawned monster
// stands at its start, solid, marked in one cell only, and once awake it
// steps once a step: no step left over from before, no death animation
// running on.
TEST_F(MonsterLifeTest, ASpawnLeavesOneStepAndASolidMonsterWhateverItWasDoing) {
    enum class Before { Chasing, Dying, Dead };
    for (const Before before : {Before::Chasing, Before::Dying, Before::Dead}) {
        const int what = static_cast<int>(before);
        Start(Room, MonsterRecord({}));
        Monster& monster = MonsterOf('m');
        const Placement start = monster.placement;
        monster.behaviourStep();
        Steps(8);
        if (before == Before::Dying) {
            Hit(monster, '9');
            Steps(1);
            ASSERT_EQ(monster.death.latch, 1) << "still falling";
        }
        if (before == Before::Dead) KillAndWait(monster);

        monster.spawn();
        monster.behaviourStep();  // sees the player and wakes
        ASSERT_EQ(monster.state, &monster.chase) << what;
        Steps(1);
        EXPECT_EQ(monster.count(), 1) << what << ": one step of its own";
        EXPECT_EQ(monster.death.count(), 0) << what << ": no dying frames";
        EXPECT_EQ(monster.flags & FlagPassable, 0) << what;
        EXPECT_EQ(std::count(world->MovingMap, world->MovingMap + sizeof world->MovingMap, 'm'), 1) << what;
        // At most its speed a step: 40.
        Steps(9);
        EXPECT_LE(std::max(std::abs(monster.placement.x - start.x), std::abs(monster.placement.z - start.z)), 10 * 40)
            << what;
        EXPECT_GT(monster.placement.z, start.z) << what << ": it walks";
        // Shots stop at it again.
        CommandWord commands = CommandHit;
        monster.interact(commands, Entry('5'));
        EXPECT_EQ(commands, 0u) << what;
    }
}

TEST_F(MonsterLifeTest, AMonsterWithoutAnimationsStillWakesAndDies) {
    Start(Room, MonsterRecord({.awareness = 30000}));
    Monster& monster = MonsterOf('m');
    BehaviourState* const states[] = {&monster.idle, &monster.chase, &monster.melee, &monster.shoot, &monster.death};
    for (BehaviourState* state : states) {
        state->flic = nullptr;
        state->picture = nullptr;
    }
    Sprite* standing = monster.picture;
    EXPECT_EQ(monster.currentPicture(), standing);
    EXPECT_EQ(monster.state, &monster.chase);
    Steps(5);
    KillAndWait(monster);
    EXPECT_EQ(monster.inactive, 1);
    EXPECT_EQ(objects.killCount, 1);
    EXPECT_EQ(monster.currentPicture(), standing);
}

}  // namespace
}  // namespace zttest
