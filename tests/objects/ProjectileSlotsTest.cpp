#include "objects/ActorTestLevel.h"

namespace zttest {
namespace {

using ProjectileSlotsTest = ActorTest;

TEST_F(ProjectileSlotsTest, AShotIsBuiltFromItsKind) {
    Maps(1, "   ", "...");
    Projectile& kind = Kind('4');
    kind.placement.x = 77;
    ASSERT_EQ(kind.count(), 1);  // the kind itself is animated
    const std::unique_ptr<Projectile> shot = Projectile::clone(kind, 5);
    EXPECT_EQ(shot->code, 5);
    EXPECT_EQ(shot->kind, KindProjectile);
    EXPECT_EQ(shot->flags, kind.flags);
    EXPECT_EQ(shot->flic, kind.flic);
    EXPECT_EQ(shot->scale, 2);
    EXPECT_EQ(shot->elevation, 50);
    EXPECT_EQ(shot->mapMark, 7);
    EXPECT_EQ(shot->placement.x, 77);
    EXPECT_EQ(shot->placement.y, -50);
    EXPECT_EQ(shot->placement.step, -300);
    EXPECT_EQ(shot->reserved, 5);
    EXPECT_EQ(shot->damage, 20);
    EXPECT_EQ(shot->friendlyFire, 1);
    EXPECT_EQ(shot->exploding, 0);
    EXPECT_EQ(shot->creatureHitFlic, getFlic("STEP"));
    EXPECT_EQ(shot->wallHitFlic, getFlic("KSTE2"));
    EXPECT_EQ(shot->frameIndex, 0);
    EXPECT_EQ(shot->picture, frameAt(getFlic("ANIM"), 0, 0).sprite);
    ASSERT_NE(shot->sound, nullptr);
    EXPECT_NE(shot->sound.get(), kind.sound.get());
    EXPECT_EQ(shot->count(), 0);  // it flies only once launched
    EXPECT_EQ(Projectile::clone(Kind('1'), 6)->sound, nullptr);
}

TEST_F(ProjectileSlotsTest, AFreedShotIsDestroyedOnlyOnceItsFlightHasEnded) {
    Maps(1, "   ", "...");
    Projectile& blow = Shot(Launch('3', 0, 0, 300, 0));
    blow.flags |= FlagFree;  // as it marks itself from inside its flight
    EXPECT_EQ(AllocateObjectSlot(*world), 1);
    EXPECT_EQ(world->ObjectTable[0], &blow);
    step();  // the blow finds nobody and its flight ends
    EXPECT_EQ(blow.count(), 0);
    EXPECT_EQ(AllocateObjectSlot(*world), 0);
    EXPECT_EQ(world->ObjectTable[0], nullptr);
}

// A thing that makes the player fire each time a shot passes it, as a
// monster bursting into shots when it dies.
struct ShotTrap : GameObject {
    ShotTrap(ObjectRecord& record, Player& player) : GameObject(record), player(player) {}
    void interact(CommandWord& /*commands*/, GameObject* /*source*/) override {
        if (!armed) return;
        if (player.Actor::fire('1', KindMonster) == 0)
            ++refused;
        else if (refused > 0)
            ++takenAgain;
    }
    Player& player;
    bool armed = true;
    int refused = 0;
    int takenAgain = 0;
};

TEST_F(ProjectileSlotsTest, ABurstOfShotsFillsTheTableAndReusesFreedEntries) {
    Maps(1, "W   M", ".....");
    ShotTrap& trap = PlaceThing<ShotTrap>('t', {2}, ThePlayer());
    for (int i = 0; i < 60; ++i) {
        ThePlayer().Actor::fire('1', KindMonster);
        step();
    }
    EXPECT_GT(trap.refused, 0);
    EXPECT_GT(trap.takenAgain, 0);
    int32_t flying = 0;
    for (GameObject* object : world->ObjectTable)
        if (object != nullptr && object->kind == KindProjectile && (object->flags & FlagInFlight)) ++flying;
    EXPECT_EQ(world->activeClones, flying);
    trap.armed = false;
    for (int i = 0; i < 100 && world->activeClones > 0; ++i) step();
    EXPECT_EQ(world->activeClones, 0);
}

// The flags that mark shots in flight and finished shots are the game's
// own: a level record that sets them has them taken off, so shots never
// take the entry of a level object.
TEST_F(ProjectileSlotsTest, LevelRecordsCannotPassForShots) {
    const std::string records = ActorRecords + "Sprite=FLOOR 0\n! 12 5136 1 0 0 1000 CEIL FLOOR STEP STEP 0 0\n";
    ASSERT_EQ(SetUpText(LevelHead(3, 1, Side) + records + "[TMap]\n  M\n[FCMap]\n!..\n"), "");
    GameObject* liquid = Entry('!');
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(liquid->flags, FlagPassable);
    for (int i = 0; i < 40; ++i) Launch('1', 1, 0, 300, 90);
    EXPECT_EQ(Entry('!'), liquid) << "the liquid keeps its entry";
    EXPECT_EQ(liquid->kind, KindLiquidFloor);
}

}  // namespace
}  // namespace zttest
