#include "objects/MonsterTestLevel.h"
#include "resources/ResourceGetters.h"
#include "world/Angles.h"

namespace zttest {
namespace {

using MonsterSensesTest = MonsterTest;

// The monster (column 1, row 2) stands walled in; the player stands in the
// room to the east.
const std::vector<std::string> WalledIn = {
    "WWWWWWW",
    "WWW   W",
    "WmW  MW",
    "WWW   W",
    "WWWWWWW",
};

TEST_F(MonsterSensesTest, AMonsterWakesWhenThePlayerIsNearWhenHitOrWhenSeen) {
    struct Case {
        const char* what;
        int column, row;  // where the player stands
        int32_t awareness;
        int16_t heading;
        bool shot;
        bool wallOpen;  // the wall east of the monster is gone
        bool wakes;
    };
    const Case cases[] = {
        {"2048 east, behind the wall", 3, 2, 2049, 270, false, false, true},
        {"2048 east, not nearer than the awareness", 3, 2, 2048, 270, false, false, false},
        {"4096 east and 1024 north", 5, 3, 4097, 270, false, false, true},
        {"the larger of both counts", 5, 3, 4096, 270, false, false, false},
        {"shot, far away behind the wall", 5, 3, 100, 270, true, false, true},
        {"seen through the open wall", 5, 2, 100, 270, false, true, true},
        {"not seen when looking away", 5, 2, 100, 90, false, true, false},
    };
    for (const Case& c : cases) {
        Start(WalledIn, MonsterRecord({.heading = c.heading, .awareness = c.awareness}));
        Monster& monster = MonsterOf('m');
        MovePlayer(c.column, c.row);
        if (c.wallOpen) world->ThingMap[Cell(2, 2)] = BlankCode;
        if (c.shot) Hit(monster, '5');
        monster.behaviourStep();
        EXPECT_EQ(monster.state == &monster.chase, c.wakes) << c.what;
        EXPECT_EQ(monster.inactive, c.wakes ? 0 : 1) << c.what;
        EXPECT_EQ(monster.wasHit, 0) << c.what;
    }
}

TEST_F(MonsterSensesTest, AnIdleMonsterActsOnlyWhenDrawnAndStepsOnItsOwnOnceAwake) {
    Start({"WWW", "WMW", "W W", "WmW", "WWW"}, MonsterRecord({}));
    Monster& monster = MonsterOf('m');
    CountingSound& call = CountSounds({&monster.idle});
    Steps(10);
    EXPECT_EQ(monster.state, &monster.idle);
    EXPECT_EQ(monster.count(), 0);

    Sprite* shown = monster.currentPicture();
    EXPECT_EQ(monster.state, &monster.chase);
    EXPECT_EQ(call.plays, 1);  // the idle sound calls as it wakes
    EXPECT_EQ(monster.count(), 1);
    EXPECT_EQ(monster.pauseTimer, 0);
    EXPECT_EQ(monster.wanderCount, 0);
    EXPECT_EQ(monster.picture, monster.chase.picture);
    EXPECT_EQ(monster.placement.radius, monster.chase.picture->width / 2 * 30);
    EXPECT_EQ(shown->height, monster.chase.picture->height);

    // Its own step now runs on every step.
    const int32_t start = monster.placement.z;
    Steps(5);
    EXPECT_GT(monster.placement.z, start);
}

TEST_F(MonsterSensesTest, AWakingMonsterShowsTheSideItIsSeenFromAtOnce) {
    // Facing the player to its north: seen from the front, not from the
    // back that a state entered for the first time would otherwise show.
    Start({"WWW", "WMW", "W W", "WmW", "WWW"}, MonsterRecord({.heading = 0}));
    Monster& monster = MonsterOf('m');
    Sprite* shown = monster.currentPicture();
    ASSERT_EQ(monster.state, &monster.chase);
    EXPECT_EQ(ViewAngle(monster), 180);
    EXPECT_EQ(shown, frameAt(getFlic("VIEWS"), 0, 180).sprite);
    // Only the drawing: the state's own first frame, which gives the
    // radius, is the one of the view the state last looked at.
    Sprite* own = frameAt(getFlic("VIEWS"), 0, 0).sprite;
    ASSERT_NE(own->width, shown->width) << "the views must differ in width to tell them apart";
    EXPECT_EQ(monster.chase.picture, own);
    EXPECT_EQ(monster.placement.radius, own->width / 2 * 30);
    // From its first frame advance on, the state's frames are the viewer's.
    Steps(3);
    EXPECT_EQ(monster.currentPicture(), monster.chase.picture);
}

TEST_F(MonsterSensesTest, AnyHeadingPicksTheViewOfItsAngle) {
    Start(WalledIn, MonsterRecord({.heading = -30}) + MonsterRecord({.code = 'n', .heading = 330}));
    EXPECT_EQ(MonsterOf('m').picture, MonsterOf('n').picture);
    EXPECT_EQ(MonsterOf('m').idle.viewAngle, -30);
}

TEST_F(MonsterSensesTest, ChasersTurnAtTwentyThreeDegreesWhateverTheirRecordSays) {
    // Looking away from the player, which stands to the north.
    auto headings = [this](int16_t turnSpeed) {
        Start({"WWWWW", "W M W", "W   W", "W   W", "W m W", "WWWWW"},
              MonsterRecord({.heading = 180, .turnSpeed = turnSpeed, .awareness = 30000}));
        Monster& monster = MonsterOf('m');
        monster.behaviourStep();
        std::vector<int16_t> seen = {monster.placement.turnSpeed, monster.placement.heading};
        for (int i = 0; i < 8; ++i) {
            step();
            seen.push_back(monster.placement.heading);
        }
        return seen;
    };
    const std::vector<int16_t> chaser = headings(23);
    EXPECT_EQ(chaser[0], 23);
    EXPECT_EQ(chaser[1], 176);  // the first turn of the ramp: 23 * 41 / 250 + 1
    for (int16_t turnSpeed : {0, 5, 90, 359}) EXPECT_EQ(headings(turnSpeed), chaser) << turnSpeed;
}

TEST_F(MonsterSensesTest, APatrolGoesBackAndForthLookingAtThePlayerBetweenLegs) {
    // It patrols west (heading 90) and east; the player stands to the north.
    Start({"WWWWWWWWW", "W   M   W", "W       W", "W       W", "W       W", "W   m   W", "WWWWWWWWW"},
          MonsterRecord({.heading = 90, .awareness = 30000, .burstSize = 3, .burstPause = 100, .wanderPeriod = -3}));
    Monster& monster = MonsterOf('m');
    ChaseState& chase = monster.chase;
    monster.behaviourStep();
    std::vector<int16_t> legs;  // the patrol heading of each leg walked
    int32_t legStart = 0;
    for (int i = 0; i < 60; ++i) {
        const int32_t wasTurned = chase.patrolTurned;
        step();
        if (wasTurned && !chase.patrolTurned) {
            // Faced the player, and in the same step turned about toward the
            // new leg: the turn goes the shorter way to it.
            const int16_t player = monster.angleToPlayer();
            const int16_t turned = NormaliseAngle(monster.placement.heading - player);
            const int16_t toLeg = NormaliseAngle(chase.patrolHeading - player);
            EXPECT_NE(turned, 0) << "turned away from the player in the step that faced it";
            EXPECT_EQ(turned < 180, toLeg < 180) << "toward the new leg";
            legs.push_back(chase.patrolHeading);
            legStart = monster.placement.x;
        }
        if (!wasTurned && chase.patrolTurned && legs.size() > 1) {
            // West (90) is -x, east (270) +x.
            const int32_t walked = monster.placement.x - legStart;
            EXPECT_EQ(walked > 0, chase.patrolHeading == 270) << i << " " << walked;
            EXPECT_NE(walked, 0) << i;
        }
    }
    ASSERT_GE(legs.size(), 4u);
    // The first turn about (to 270) comes with the look ahead that waking
    // left due, which turns it to the player again at once: the legs walked
    // begin with the way back.
    for (size_t leg = 0; leg < legs.size(); ++leg) EXPECT_EQ(legs[leg], leg % 2 == 0 ? 90 : 270) << leg;
    EXPECT_EQ(monster.state, &monster.chase);
}

TEST_F(MonsterSensesTest, AWalkingChaserUsesTheDoorAheadWithThePlayersKeys) {
    for (int32_t speed : {40, 0}) {
        Start({"WWWWW", "W M W", "W   W", "W   W", "W m W", "WWWWW"},
              MonsterRecord({.speed = speed, .awareness = 30000}));
        // A closed door that remembers its uses, one cell ahead of the
        // monster.
        ObjectRecord record;
        record.kind = KindDecoration;
        record.code = 'd';
        record.flags = 0;
        auto* door = new UsedThing(record);
        SetObjectSlot(*world, 'd', door);
        world->ThingMap[Cell(2, 2)] = 'd';
        ThePlayer().stats[StatKeys] = 6;
        Monster& monster = MonsterOf('m');
        monster.behaviourStep();
        monster.behaviourStep();
        if (speed == 0) {
            EXPECT_TRUE(door->received.empty()) << "a stationary monster opens nothing";
            continue;
        }
        EXPECT_EQ(door->received, std::vector<CommandWord>{cmd::Use});
        EXPECT_EQ(door->lastSource, &monster);
        EXPECT_EQ(monster.keys, 6);
    }
}

}  // namespace
}  // namespace zttest
