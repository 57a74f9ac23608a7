#include <vector>

#include "objects/ActorTestLevel.h"

namespace zttest {
namespace {

// A thing that notes where the shot stood each time it was asked, and lets
// it pass.
struct ThingWatch : GameObject {
    using GameObject::GameObject;
    void interact(CommandWord& commands, GameObject* source) override {
        asked.push_back(commands);
        at.push_back(source->placement.z);
    }
    std::vector<CommandWord> asked;
    std::vector<int32_t> at;
};

// A sound that counts how often it was started and stopped.
struct CountingSound : Sound {
    CountingSound(int& plays, int& stops) : plays(plays), stops(stops) {}
    void playOnce() override { ++plays; }
    void stop() override { ++stops; }
    int& plays;
    int& stops;
};

class ProjectileFlightTest : public ActorTest {
protected:
    // Steps until the shot explodes, at most `limit` steps; whether it did.
    bool StepsUntilHit(const Projectile& shot, int limit = 30) {
        for (int i = 0; i < limit && shot.exploding == 0; ++i) step();
        return shot.exploding != 0;
    }
    static Sprite* Frame(const char* sequence, int16_t frame) { return frameAt(getFlic(sequence), frame, 0).sprite; }
};

TEST_F(ProjectileFlightTest, FliesInSubStepsOfAnEighthCellOddRemainderFirst) {
    struct Case {
        int32_t step;
        std::vector<int32_t> at;  // offsets where the things were asked
    };
    const Case cases[] = {
        {-300, {44, 172, 300}},
        {-256, {128, 256}},
        {-100, {100}},
        {-1, {1}},
    };
    for (const Case& c : cases) {
        Maps(1, "   ", "...");
        const ThingWatch& watch = PlaceThing<ThingWatch>('r', {0, 1, 2});
        Projectile& shot = Shot(Launch('1', 0, 0, 300, 0));
        shot.placement.step = c.step;
        step();
        std::vector<int32_t> offsets;
        for (int32_t z : watch.at) offsets.push_back(z - Centre(0));
        EXPECT_EQ(offsets, c.at) << c.step;
        EXPECT_EQ(watch.asked, std::vector<CommandWord>(c.at.size(), CommandHit)) << c.step;
        EXPECT_EQ(shot.placement.z, Centre(0) - c.step) << c.step;
        EXPECT_EQ(shot.placement.step, c.step) << c.step;
        EXPECT_EQ(shot.placement.radius, 4) << c.step;  // half the 8-wide flight picture
    }
}

TEST_F(ProjectileFlightTest, TheFlightPictureChangesWhenItsTimeHasRunOut) {
    Maps(1, "   ", "...");
    Projectile& shot = Shot(Launch('1', 0, 0, 300, 0));
    EXPECT_EQ(shot.picture, Frame("ANIM", 1));  // the clone showed frame 0, the launch frame 1
    EXPECT_EQ(shot.frameTime, 200);
    Steps(5);  // 200 ms at 41 per step
    EXPECT_EQ(shot.picture, Frame("ANIM", 1));
    EXPECT_EQ(shot.frameTime, 0);
    step();
    EXPECT_EQ(shot.picture, Frame("ANIM", 2));
    EXPECT_EQ(shot.frameTime, 300 - 41);
}

TEST_F(ProjectileFlightTest, AMonsterShotPassesOtherMonstersUnlessItHurtsItsKind) {
    struct Case {
        char shot;
        const char* things;  // the player on top, a second monster between
        bool hitsTheMonster;
        const char* hitSequence;
    };
    const Case cases[] = {
        {'1', "M n m", false, "STEP"},
        {'2', "M n m", true, "STEP"},
        {'2', "M s m", true, "KSTE2"},  // a stationary monster shows the wall hit
        {'1', "M s m", false, "STEP"},
    };
    for (const Case& c : cases) {
        Maps(1, c.things, ".....");
        MonsterOf('m').fireAt(c.shot, 0);
        Projectile& shot = Shot(0);
        ASSERT_TRUE(StepsUntilHit(shot)) << c.shot << c.things;
        EXPECT_EQ(shot.placement.z < 3 * Side, c.hitsTheMonster) << c.shot << c.things;
        EXPECT_EQ(shot.hitFlic, getFlic(c.hitSequence)) << c.shot << c.things;
    }
}

TEST_F(ProjectileFlightTest, FloorAndCeilingStopTheShot) {
    struct Case {
        const char* floors;  // the shot starts in the bottom cell
        int32_t elevation;
        int16_t pitch;
        bool hits;
        int32_t elevationAfter;
        int32_t zAfter;
    };
    const Case cases[] = {
        {"...", 1000, 0, false, 1000, Centre(0) + 1200},  // the ceiling is 1000 high
        {"...", 1001, 0, true, 1001, Centre(0)},
        {"...", 1, 0, false, 1, Centre(0) + 1200},
        {"...", 0, 0, true, 0, Centre(0)},
        {"...", 900, 30, true, 900 + 22 + 64, Centre(0) + 39 + 111},  // rising into it on the third sub-step
        {".c.", 400, 0, false, 400, Centre(0) + 1200},
        {".c.", 401, 0, true, 401, Side - 40},  // at the face of the lower ceiling
    };
    for (const Case& c : cases) {
        Maps(1, "   ", c.floors);
        Projectile& shot = Shot(Launch('1', 0, 0, c.elevation, 0, c.pitch));
        Steps(4);
        EXPECT_EQ(shot.exploding != 0, c.hits) << c.floors << " " << c.elevation;
        EXPECT_EQ(-shot.placement.y, c.elevationAfter) << c.floors << " " << c.elevation;
        EXPECT_EQ(shot.placement.z, c.zAfter) << c.floors << " " << c.elevation;
        EXPECT_EQ(shot.hitFlic, c.hits ? shot.wallHitFlic : nullptr) << c.floors << " " << c.elevation;
    }
}

TEST_F(ProjectileFlightTest, AShotUpTo220AboveThePlayersEyeStillHitsIt) {
    struct Case {
        const char* things;  // a wall behind the target
        int32_t elevation;
        const char* hitSequence;
    };
    const Case cases[] = {
        {"WM  ", 519, "STEP"}, {"WM  ", 520, "KSTE2"},  // the player's height is its eye height, 300
        {"Wn  ", 479, "STEP"}, {"Wn  ", 480, "KSTE2"},  // a monster's is its picture's, 480
    };
    for (const Case& c : cases) {
        Maps(1, c.things, "....");
        Projectile& shot = Shot(Launch('1', 0, 0, c.elevation, 0));
        ASSERT_TRUE(StepsUntilHit(shot)) << c.things << c.elevation;
        EXPECT_EQ(shot.hitFlic, getFlic(c.hitSequence)) << c.things << c.elevation;
    }
}

TEST_F(ProjectileFlightTest, AMeleeBlowThatFindsNobodyVanishes) {
    Maps(1, "   ", "...");
    Projectile& blow = Shot(Launch('3', 0, 0, 300, 0));
    step();
    EXPECT_EQ(blow.flags & (FlagFree | FlagInFlight), FlagFree);
    EXPECT_EQ(blow.exploding, 0);
    EXPECT_EQ(blow.hitFlic, nullptr);
    EXPECT_EQ(world->activeClones, 0);
    EXPECT_EQ(blow.count(), 0);
}

TEST_F(ProjectileFlightTest, AMeleeBlowThatHitsShowsItsHitAtOnce) {
    Maps(1, " n ", "...");
    Projectile& blow = Shot(Launch('3', 0, 0, 300, 0));
    blow.placement.z = Side - 200;  // the second sub-step reaches the monster's cell
    step();
    EXPECT_EQ(blow.exploding, 1);
    EXPECT_EQ(blow.hitFlic, getFlic("STEP"));
    EXPECT_EQ(blow.picture, Frame("STEP", 0));
    EXPECT_EQ(blow.placement.z, Side - 200 + 44);
}

TEST_F(ProjectileFlightTest, AWallHitPlaysItsAnimationThenFreesTheClone) {
    Maps(1, "W  ", "...");
    Projectile& shot = Shot(Launch('1', 0, 0, 300, 0));
    ASSERT_TRUE(StepsUntilHit(shot));
    EXPECT_EQ(shot.hitFlic, getFlic("KSTE2"));
    EXPECT_EQ(shot.placement.z / Side, 1);
    std::vector<Sprite*> shown;
    for (int i = 0; i < 40 && !(shot.flags & FlagFree); ++i) {
        step();
        if (shown.empty() || shown.back() != shot.picture) shown.push_back(shot.picture);
    }
    ASSERT_NE(shot.flags & FlagFree, 0);
    EXPECT_EQ(shot.flags & FlagInFlight, 0);
    EXPECT_EQ(shown.back(), Frame("KSTE2", 1));  // the last frame stays until the clone is free
    EXPECT_EQ(world->activeClones, 0);
    EXPECT_EQ(shot.count(), 0);
    const int32_t z = shot.placement.z;
    Steps(3);
    EXPECT_EQ(shot.placement.z, z);
}

TEST_F(ProjectileFlightTest, OnlyAWallHitSoundsAndTheSoundStopsWhenTheCloneIsFree) {
    struct Case {
        const char* things;
        int plays;
    };
    const Case cases[] = {{"W  ", 1}, {"n  ", 0}};
    for (const Case& c : cases) {
        Maps(1, c.things, "...");
        Projectile& shot = Shot(Launch('1', 0, 0, 300, 0));
        int plays = 0;
        int stops = 0;
        shot.sound = std::make_unique<CountingSound>(plays, stops);
        for (int i = 0; i < 40 && !(shot.flags & FlagFree); ++i) step();
        EXPECT_EQ(plays, c.plays) << c.things;
        EXPECT_EQ(stops, 1) << c.things;
    }
}

// A level without walls round it: a shot that flies past the border is
// freed at once, however fast it goes, instead of flying on for ever.
TEST_F(ProjectileFlightTest, AShotThatLeavesTheMapIsFreed) {
    struct Case {
        int16_t heading;
        int32_t step;
        int steps;  // steps it takes to leave
    };
    const Case cases[] = {{0, -300, 9}, {180, -300, 2}, {90, -300, 2}, {0, -2000000000, 1}, {270, -2000000000, 1}};
    for (const Case& c : cases) {
        Maps(1, "   ", "...");
        Projectile& shot = Shot(Launch('1', 0, 0, 300, c.heading));
        shot.placement.step = c.step;
        Steps(c.steps - 1);
        EXPECT_FALSE(shot.flags & FlagFree) << c.heading << " " << c.step;
        step();
        EXPECT_TRUE(shot.flags & FlagFree) << c.heading << " " << c.step;
        EXPECT_FALSE(shot.flags & FlagInFlight);
        EXPECT_EQ(shot.exploding, 0) << "it hit nothing";
        EXPECT_EQ(world->activeClones, 0);
        EXPECT_EQ(shot.count(), 0) << "its flight has ended";
    }
}

// On cells of 8 units the sub-steps are one unit long, too short to move a
// shot heading 200 degrees at all: a speed of two billion still makes a
// step of a bounded number of sub-steps.
TEST_F(ProjectileFlightTest, AnAbsurdSpeedCannotMakeAStepEndless) {
    ASSERT_EQ(SetUpText(LevelHead(1, 3, 8) + ActorRecords + "[TMap]\n \n \n \n[FCMap]\n.\n.\n.\n"), "");
    const ThingWatch& watch = PlaceThing<ThingWatch>('r', {0, 1, 2});
    const int32_t slot = AllocateObjectSlot(*world);
    SetObjectSlot(*world, slot, Projectile::clone(Kind('1'), static_cast<char>(slot)).release());
    Placement from;
    from.x = 4;
    from.z = 4;
    from.y = -300;
    from.heading = 200;
    Shot(slot).launch(from, nullptr);
    Shot(slot).placement.step = -2000000000;
    step();
    EXPECT_GT(watch.asked.size(), 0u);
    EXPECT_LT(watch.asked.size(), 100000u);
    EXPECT_EQ(Shot(slot).placement.x, 4) << "the shot did not move";
    EXPECT_TRUE(Shot(slot).flags & FlagInFlight);
}

}  // namespace
}  // namespace zttest
