#include <algorithm>
#include <set>

#include "objects/MonsterTestLevel.h"

namespace zttest {
namespace {

using MonsterAttackTest = MonsterTest;

// A corridor with the player at its north end and the monster eight cells
// south of it, looking north.
const std::vector<std::string> Corridor = {
    "WWW", "WMW", "W W", "W W", "W W", "W W", "W W", "W W", "W W", "WmW", "WWW",
};

TEST_F(MonsterAttackTest, WithoutBurstsAMonsterAttacksOnlyInMeleeReach) {
    Start(Corridor, MonsterRecord({.awareness = 30000}));
    Monster& monster = MonsterOf('m');
    monster.behaviourStep();
    bool struck = false;
    for (int i = 0; i < 400 && !struck; ++i) {
        step();
        ASSERT_NE(monster.state, &monster.shoot);
        if (monster.state == &monster.melee) {
            EXPECT_LE(monster.distance(), Side + Side / 2);
            struck = !ShotsBy(monster).empty();
        }
    }
    EXPECT_TRUE(struck);
    EXPECT_EQ(ShotsBy(monster).size(), 1u);

    // Out of reach, it chases again after the blow's last frame.
    MovePlayer(1, 1);
    EXPECT_LE(StepsUntil([&] { return monster.state == &monster.chase; }), 16);
    EXPECT_EQ(ShotsBy(monster).size(), 1u);
}

TEST_F(MonsterAttackTest, AHitEndsThePatrolOfAMonsterThatNeverShoots) {
    for (int16_t burstSize : {0, 3}) {
        Start(Corridor, MonsterRecord({.burstSize = burstSize, .wanderPeriod = -5}));
        Monster& monster = MonsterOf('m');
        ASSERT_EQ(monster.chase.patrol, 1);
        monster.wanderCount = 2;
        Hit(monster, '5');
        EXPECT_EQ(monster.chase.patrol, burstSize == 0 ? 0 : 1) << burstSize;
        EXPECT_EQ(monster.wanderCount, burstSize == 0 ? 5 : 2) << burstSize;
        EXPECT_EQ(monster.hitPoints, 40);
        EXPECT_EQ(monster.state, &monster.idle);  // it notices on its next act
    }
}

TEST_F(MonsterAttackTest, ABurstOfThreeFiresAtThreeShootFramesThenPausesTwoSeconds) {
    // Speed 1 keeps the shooter far from the player.
    Start(Corridor, MonsterRecord({.speed = 1, .awareness = 30000, .burstSize = 3, .burstPause = 2, .shootFrame = 1}));
    Monster& monster = MonsterOf('m');
    monster.behaviourStep();
    // The pause runs from waking: 48 reloads without shots, the 49th grants
    // the burst and the next act starts shooting.
    EXPECT_EQ(StepsUntil([&] { return monster.shotsLeft > 0; }), 49);
    EXPECT_EQ(StepsUntil([&] { return monster.state == &monster.shoot; }), 1);

    std::vector<int> shotSteps;
    int taken = 0;
    while (monster.state == &monster.shoot && taken < 100) {
        const size_t before = ShotsBy(monster).size();
        step();
        ++taken;
        if (ShotsBy(monster).size() == before) continue;
        EXPECT_EQ(monster.shoot.frameIndex, monster.shootFrame);
        shotSteps.push_back(taken);
    }
    // One shot in each pass of the 16-step animation, however long the
    // shoot frame lasts.
    ASSERT_EQ(shotSteps.size(), 3u);
    EXPECT_EQ(shotSteps[1] - shotSteps[0], 16);
    EXPECT_EQ(shotSteps[2] - shotSteps[1], 16);
    EXPECT_EQ(monster.state, &monster.chase);
    EXPECT_TRUE(monster.shoot.atLastFrame());

    EXPECT_EQ(StepsUntil([&] { return monster.shotsLeft > 0 || monster.state != &monster.chase; }), 49);
    EXPECT_EQ(monster.state, &monster.chase);
    EXPECT_EQ(ShotsBy(monster).size(), 3u);
}

TEST_F(MonsterAttackTest, AStationaryMonsterTurnsStrikesInReachAndBurstsWhenItDies) {
    Start({"WWW", "WMW", "W W", "W W", "W W", "W W", "WsW", "WmW", "WWW"},
          MonsterRecord({.code = 's', .speed = 0, .heading = 180, .awareness = 30000, .burstSize = 3}) +
              MonsterRecord({}));
    EXPECT_EQ(worldState.monsterTotal, 1);  // the walker alone
    Monster& monster = MonsterOf('s');
    const Placement start = monster.placement;
    monster.behaviourStep();
    Steps(200);
    EXPECT_EQ(monster.placement.x, start.x);
    EXPECT_EQ(monster.placement.z, start.z);
    EXPECT_EQ(monster.placement.heading, 0);  // turned to face the player
    EXPECT_EQ(monster.state, &monster.chase);
    EXPECT_TRUE(ShotsBy(monster).empty());

    // In reach: the blow leaves at the last frame of the attack animation,
    // and the sound is heard again there.
    MovePlayer(1, 3);
    CountingSound& attack = CountSounds({&monster.melee, &monster.shoot});
    EXPECT_LE(StepsUntil([&] { return !ShotsBy(monster).empty(); }), 20);
    EXPECT_EQ(monster.state, &monster.melee);
    EXPECT_TRUE(monster.melee.atLastFrame());
    EXPECT_GE(attack.plays, 2);
    EXPECT_EQ(monster.placement.z, start.z);
    Steps(100);
    EXPECT_EQ(monster.placement.z, start.z);

    const size_t blows = ShotsBy(monster).size();
    Hit(monster, '9');
    std::set<int16_t> headings;
    for (const Projectile* shot : ShotsBy(monster)) headings.insert(shot->placement.heading);
    EXPECT_EQ(ShotsBy(monster).size(), blows + 12);
    for (int16_t heading = 0; heading < 360; heading = static_cast<int16_t>(heading + 30))
        EXPECT_EQ(headings.count(heading), 1u) << heading;
    EXPECT_EQ(attack.stops, 2);  // the melee and shoot sounds stop
}

}  // namespace
}  // namespace zttest
