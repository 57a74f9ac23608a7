#include "objects/DoorTestLevel.h"
#include "objects/TriggerFloor.h"

namespace zttest {
namespace {

constexpr int32_t DoorRowStart = 2 * LevelSide;

using DoorShotTest = DoorTest;

// The player shoots at the door ahead, `opened` steps after using it (or
// without using it); the shot stops at the door or flies on to the wall
// behind it.
TEST_F(DoorShotTest, OnlyAnOpeningOrOpenDoorLetsAShotPass) {
    struct Case {
        char door;
        int opened;  // -1: not used
        bool passes;
    };
    const Case cases[] = {
        {'D', -1, false},
        {'D', 1, true},  // see-through from the first opening step
        {'D', 20, true},
    };
    for (const Case& c : cases) {
        Player& player = Facing(c.door);
        Door& door = DoorOf(c.door);
        if (c.opened >= 0) {
            Use(door, &player);
            Steps(c.opened);
        }
        const Projectile& shot = Fire(300);
        ASSERT_TRUE(HitsWithin(shot, 10)) << c.door << c.opened;
        EXPECT_EQ(shot.placement.z >= DoorRowStart, c.passes) << c.door << c.opened;
        ReleaseWorld(*world);
    }
}

// A shot at the player hurts it whatever it faces, and goes no further:
// the wall ahead does not stop it, the door for shots ahead does not open,
// the mine ahead of a wading player stays.
TEST_F(DoorShotTest, AShotAtThePlayerHurtsItAndNothingAhead) {
    for (const char ahead : {'W', 'X', 'x', ' '}) {
        Player& player = Facing(ahead);
        player.placement.y = -50;  // wading: the eye within the mine's height
        Projectile& shot = *static_cast<Projectile*>(world->ObjectTable['1']);
        shot.damage = 1000;
        CommandWord commands = CommandHit;
        player.interact(commands, &shot);
        EXPECT_EQ(commands & CommandHit, 0u) << ahead;
        EXPECT_EQ(player.stats[StatHealth], 0) << ahead;
        EXPECT_EQ(world->ThingMap[Cell(1, 2)], static_cast<uint8_t>(ahead)) << ahead;
        if (ahead == 'X') {
            EXPECT_EQ(DoorOf('X').flags & FlagPassable, 0) << "the door stays shut";
        }
        ReleaseWorld(*world);
    }
}

TEST_F(DoorShotTest, ADoorForShotsOpensWhenShotAndStillStopsShots) {
    Facing('X');
    Door& door = DoorOf('X');
    EXPECT_EQ(door.flags, FlagOpaque);
    ASSERT_TRUE(HitsWithin(Fire(300), 10));
    EXPECT_EQ(door.doorState, DoorShotOpen);
    EXPECT_EQ(door.flags, FlagOpaque | FlagPassable);
    const Sprite* drawn = door.currentPicture();
    EXPECT_EQ(drawn->period, 20);
    EXPECT_EQ(drawn->phase, 20);
    const Projectile& second = Fire(300);
    ASSERT_TRUE(HitsWithin(second, 10));
    EXPECT_LT(second.placement.z, DoorRowStart);
    EXPECT_EQ(door.doorState, DoorShotOpen);
    EXPECT_EQ(door.pending, 0);
}

// Neither the player nor a trigger floor's signal opens it; the use bit
// is left for others.
TEST_F(DoorShotTest, ADoorForShotsIgnoresUse) {
    Player& player = Facing('X');
    Door& door = DoorOf('X');
    ObjectRecord record;
    record.kind = KindTriggerFloor;
    TriggerFloor floor(record);
    for (GameObject* user : {static_cast<GameObject*>(&player), static_cast<GameObject*>(&floor)}) {
        EXPECT_EQ(Use(door, user), cmd::Use);
        Steps(14);
        EXPECT_EQ(door.doorState, DoorClosed);
        EXPECT_EQ(door.pending, 0);
        EXPECT_EQ(door.span, 1);
    }
}

}  // namespace
}  // namespace zttest
