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
        {"m   M", 300, 180, false},  // looking away: 5000 steps over the border cells
        {"M   m", 300, 0, false},
    };
    for (const Case& c : cases) {
        Maps(1, c.things, ".....");
        Player& player = ThePlayer();
        player.placement.y = -c.eye;
        EXPECT_EQ(player.lineOfSight(&MonsterOf('m'), c.heading), c.sees) << c.things << " " << c.eye;
    }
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
