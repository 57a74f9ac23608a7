// Where a monster stands against the player: the slack within which it
// snaps its heading onto the player, the band in which the player counts as
// beside it, the turn of a walker whose look ahead is blocked, and a melee
// reach that a short awareness cuts down.

#include <algorithm>
#include <cstdlib>

#include "objects/MonsterTestLevel.h"
#include "world/Angles.h"

namespace zttest {
namespace {

// Heading `offset` degrees off `angle`, left (positive) or right.
int16_t Off(int16_t angle, int offset) { return NormaliseAngle(angle + offset); }

class MonsterBearingsTest : public MonsterTest {
protected:
    // A room of three by three open cells; the monster in the middle
    // (column 2, row 2), the player in a corner.
    void StartInRoom() {
        Start({"WWWWW", "WM  W", "W m W", "W   W", "WWWWW"}, MonsterRecord({}));
    }
    // The player stands at the centre of (column, row), and the monster's
    // angle toward it, checked against what the layout makes it.
    int16_t PlayerAt(int column, int row, int16_t angle) {
        MovePlayer(column, row);
        EXPECT_EQ(MonsterOf('m').angleToPlayer(), angle) << column << "," << row;
        return angle;
    }
    // The room with the player at (column, row), at `angle` from the
    // monster, and the monster heading `offset` degrees off that angle.
    Monster& HeadedOff(int column, int row, int16_t angle, int offset) {
        StartInRoom();
        Monster& monster = MonsterOf('m');
        monster.placement.heading = Off(PlayerAt(column, row, angle), offset);
        return monster;
    }
    // Moves an actor to (x, z) keeping the rest of its placement.
    void Place(Actor& actor, int32_t x, int32_t z) {
        Placement to = actor.placement;
        to.x = x;
        to.z = z;
        MoveActorTo(*world, actor, to);
    }
};

TEST_F(MonsterBearingsTest, AMonsterFacesThePlayerFromUpTo22DegreesOffEitherWay) {
    struct Case {
        int column, row;  // where the player stands
        int16_t angle;    // the monster's angle toward it
        int offset;       // the heading's offset from that angle
        bool faces;
    };
    const Case cases[] = {
        // Due north, heading 0: the offsets cross 359/0.
        {2, 3, 0, -23, false}, {2, 3, 0, -22, true}, {2, 3, 0, -21, true},
        {2, 3, 0, 21, true},   {2, 3, 0, 22, true},  {2, 3, 0, 23, false},
        // Due east, heading 270.
        {3, 2, 270, -23, false}, {3, 2, 270, -22, true}, {3, 2, 270, 21, true},
        {3, 2, 270, 22, true},   {3, 2, 270, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", offset " << c.offset);
        Monster& monster = HeadedOff(c.column, c.row, c.angle, c.offset);
        EXPECT_EQ(monster.facePlayer(), c.faces);
        EXPECT_EQ(monster.placement.heading, c.faces ? c.angle : Off(c.angle, c.offset)) << "snaps only when facing";
    }
}

TEST_F(MonsterBearingsTest, ThePlayerIsAsideFrom46To314DegreesOffTheHeading) {
    struct Case {
        int column, row;
        int16_t angle;
        int offset;  // heading minus the angle toward the player
        bool aside;
    };
    const Case cases[] = {
        {2, 3, 0, 45, false},    {2, 3, 0, 46, true},    {2, 3, 0, 314, true},    {2, 3, 0, 315, false},
        {2, 3, 0, 0, false},     {2, 3, 0, 180, true},   {3, 2, 270, 45, false},  {3, 2, 270, 46, true},
        {3, 2, 270, 314, true},  {3, 2, 270, 315, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", offset " << c.offset);
        Monster& monster = HeadedOff(c.column, c.row, c.angle, c.offset);
        EXPECT_EQ(monster.playerAside(), c.aside);
        EXPECT_EQ(monster.placement.heading, Off(c.angle, c.offset)) << "asking does not turn it";
    }
}

TEST_F(MonsterBearingsTest, AWalkerBlockedAheadTurnsToWhereItsSlideTookIt) {
    // The monster's row has a wall to the north except for an opening in
    // column 3.
    const std::vector<std::string> Ledge = {"WWWWWWW", "WWW WWW", "W m  MW", "WWWWWWW"};
    constexpr int32_t Radius = 200;
    struct Case {
        const char* what;
        int column;            // the monster's column, in the middle row
        bool againstNorthWall; // standing as close to the north wall as its radius lets it
        int16_t heading;
        bool wayAhead;
        int16_t headingAfter;
    };
    const Case cases[] = {
        {"left of north, sliding west along the wall", 2, true, 30, false, 90},
        {"right of north, sliding east along the wall", 2, true, 330, false, 270},
        {"a quarter cell inside its own cell", 2, false, 30, false, 30},
        {"through the opening into the next cell", 3, true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Ledge, MonsterRecord({}));
        Monster& monster = MonsterOf('m');
        monster.placement.radius = Radius;
        const int32_t row = monster.placement.z / Side;
        Place(monster, Centre(c.column), c.againstNorthWall ? row * Side + Side - Radius - 1 : Centre(row));
        monster.placement.heading = c.heading;
        monster.wanderPeriod = 0;
        monster.wanderCount = 0;
        EXPECT_EQ(monster.wander(), c.wayAhead);
        EXPECT_EQ(monster.placement.heading, c.headingAfter);
        EXPECT_EQ(monster.wanderCount, 0) << "the look ahead restarts the count";
    }
}

TEST_F(MonsterBearingsTest, MeleeReachIsACellAndAHalfOrTheAwarenessWhenShorter) {
    struct Case {
        int32_t awareness;
        int32_t dx, dz;  // the player's offset from the monster
        bool inReach;
    };
    const Case cases[] = {
        {2000, 0, 1536, true},  {2000, 0, 1537, false}, {2000, -1536, 700, true}, {2000, 1537, -700, false},
        {1536, 1536, 0, true},  {1536, 0, -1537, false}, {1535, 0, 1535, true},   {1535, 0, 1536, false},
        {1000, 1000, 0, true},  {1000, 0, -1001, false}, {1000, 999, -999, true}, {1000, -1001, 1001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "awareness " << c.awareness << ", offset " << c.dx << "," << c.dz);
        Start({"WWWWWWW", "W     W", "W     W", "W  m  W", "W     W", "WM    W", "WWWWWWW"}, MonsterRecord({}));
        Monster& monster = MonsterOf('m');
        monster.awareness = c.awareness;
        Place(ThePlayer(), monster.placement.x + c.dx, monster.placement.z + c.dz);
        ASSERT_EQ(monster.distance(), std::max(std::abs(c.dx), std::abs(c.dz)));
        EXPECT_EQ(monster.inMeleeReach(), c.inReach);
    }
}

}  // namespace
}  // namespace zttest
