#include "objects/ActorTestLevel.h"

namespace zttest {
namespace {

using ActorSightTest = ActorTest;

TEST_F(ActorSightTest, TheLineReachesTheTargetPastWhatLetsSightThrough) {
    struct Case {
        const char* things;  // a column, top row first; the player looks up it
        int32_t eye;
        int16_t heading;
        bool sees;
    };
    const Case cases[] = {
        {"m   M", 300, 0, true},
        {"m W M", 300, 0, false},
        {"m g M", 300, 0, true},    // see-through
        {"m p M", 300, 0, true},    // passable, the eye above it
        {"m p M", 100, 0, false},   // passable, the eye not above it
        {"m   M", 20000, 0, true},  // at most 20000 above the blank floor
        {"m   M", 20001, 0, false},
        {"m   M", 300, 180, false},  // looking away, off the map
        {"m   M", 300, 20, false},   // the line leaves the map sideways before it reaches m
        {"M   m", 300, 0, false},
    };
    for (const Case& c : cases) {
        Maps(1, c.things, ".....");
        Player& player = ThePlayer();
        player.placement.y = -c.eye;
        EXPECT_EQ(player.lineOfSight(&MonsterOf('m'), c.heading), c.sees) << c.things << " " << c.eye;
    }
}

// Whether sight passes an object, for an eye at `eye`.
bool Passes(const GameObject* object, int32_t eye) {
    if (object == nullptr) return false;
    if (object->flags & FlagSeeThrough) return true;
    return (object->flags & FlagPassable) && eye > object->elevation && eye <= object->elevation + 20000;
}

// The answer of a line sampled every 100 units, every sample looked at, up
// to the map's border: what the sight must answer however it walks.
bool SampledSight(const World& world, const Actor& from, const GameObject* target, int16_t heading) {
    const PlanarStep move = StepAlong(heading, -100);
    int32_t x = from.placement.x, z = from.placement.z;
    for (int pass = 0; pass < 5000; ++pass) {
        x += move.dx;
        z -= move.dz;
        if (!world.contains(x, z)) return false;
        const GameObject* mover = world.objectIn(world.MovingMap, world.cellAt(x, z));
        if (mover == &from) continue;
        if (mover == target) return true;
        if (!Passes(mover, -from.placement.y) || !Passes(world.objectIn(world.ThingMap, world.cellAt(x, z)), -from.placement.y))
            return false;
    }
    return false;
}

TEST_F(ActorSightTest, EveryHeadingAnswersAsALineSampledAllTheWay) {
    // Walls and see-through things spread over a 6 x 6 map, the player in
    // a corner, the monster across; lines at every heading graze corners.
    uint32_t spread = 7;
    int differ = 0, sees = 0;
    for (int map = 0; map < 20; ++map) {
        std::string things(36, ' ');
        for (char& cell : things) {
            spread = spread * 1103515245u + 12345u;
            cell = (spread >> 16) % 7 == 0 ? 'W' : (spread >> 16) % 7 == 1 ? 'g' : ' ';
        }
        things[30] = 'M';
        things[5 + map % 3 * 6] = 'm';
        Maps(6, things, std::string(36, '.'));
        Player& player = ThePlayer();
        for (int16_t heading = 0; heading < 360; ++heading) {
            const bool expected = SampledSight(*world, player, &MonsterOf('m'), heading);
            differ += player.lineOfSight(&MonsterOf('m'), heading) != expected;
            sees += expected;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(sees, 0);
}

TEST_F(ActorSightTest, FindTargetAnswersTheFirstOfItsKindAndItsPlacement) {
    Maps(1, "mn  M", ".....");
    Placement found;
    EXPECT_EQ(ThePlayer().findTarget(KindMonster, 0, found), &MonsterOf('n'));
    EXPECT_EQ(found.z, Centre(3));
    // A monster looking for monsters passes over itself.
    Monster& near = MonsterOf('n');
    EXPECT_EQ(near.findTarget(KindMonster, 0, found), &MonsterOf('m'));
    EXPECT_EQ(found.z, Centre(4));
    EXPECT_EQ(near.findTarget(KindPlayer, 180, found), &ThePlayer());
    EXPECT_EQ(near.findTarget(KindPlayer, 0, found), nullptr);

    Maps(1, "nW  M", ".....");
    found = Placement{};
    EXPECT_EQ(ThePlayer().findTarget(KindMonster, 0, found), nullptr);
    EXPECT_EQ(found.z, 0);
}

}  // namespace
}  // namespace zttest
