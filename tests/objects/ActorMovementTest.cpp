#include "objects/ActorTestLevel.h"
#include "objects/Door.h"

namespace zttest {
namespace {

using namespace cmd;

class ActorMovementTest : public ActorTest {
protected:
    // The actor in the middle of a column of three cells (floors given top
    // to bottom), standing at z and facing up the column.
    Actor& StandInColumn(char code, const std::string& floors, int32_t z) {
        Maps(1, std::string(" ") + code + " ", floors);
        Actor& actor = ActorOf(code);
        actor.placement.z = z;
        return actor;
    }
    // One step with the command word; how far the actor got along x and z.
    std::pair<int32_t, int32_t> Moved(Actor& actor, CommandWord commands) {
        const int32_t x = actor.placement.x;
        const int32_t z = actor.placement.z;
        actor.commands = commands;
        actor.applyCommands();
        return {actor.placement.x - x, actor.placement.z - z};
    }
};

using Offset = std::pair<int32_t, int32_t>;

TEST_F(ActorMovementTest, HoldingForwardRampsUpAndReleasingGlidesSixSteps) {
    Player& player = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    struct Row {
        CommandWord commands;
        int32_t ramp;
        int32_t moved;  // three quarter steps of the ramped speed, arithmetic shift
    };
    const Row rows[] = {
        {Forward, 41, 12},  {Forward, 82, 24},  {Forward, 123, 39}, {Forward, 164, 51}, {Forward, 205, 63},
        {Forward, 246, 75}, {Forward, 250, 75}, {0, 209, 63},       {0, 168, 51},       {0, 127, 39},
        {0, 86, 27},        {0, 45, 15},        {0, 4, 3},          {0, 0, 0},
    };
    int step = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(Moved(player, row.commands), (Offset{0, row.moved})) << "step " << step;
        EXPECT_EQ(player.moveRamp, row.ramp) << "step " << step;
        ++step;
    }
    EXPECT_FALSE(player.applyCommands());
}

TEST_F(ActorMovementTest, TurnsRampFromOneDegree) {
    struct Case {
        int16_t turnSpeed;
        CommandWord commands;
        int steps;
        int16_t heading;
        int16_t lastTurn;
    };
    const Case cases[] = {
        {0, TurnLeft, 1, 1, 1},             // a turn at turn speed 0 still turns a degree
        {0, TurnRight, 1, 359, 1},
        {10, TurnLeft, 3, 2 + 4 + 5, 5},    // 10 x 41 / 250 + 1, 10 x 82 / 250 + 1, ...
        {10, TurnLeft | TurnRight, 1, 2, 2},  // left wins
        {10, Forward, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Player& player = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
        player.placement.turnSpeed = c.turnSpeed;
        for (int i = 0; i < c.steps; ++i) Moved(player, c.commands);
        EXPECT_EQ(player.placement.heading, c.heading) << c.turnSpeed << " " << c.commands;
        EXPECT_EQ(player.turnStep, c.lastTurn) << c.turnSpeed << " " << c.commands;
    }
}

TEST_F(ActorMovementTest, MovesOfAFullRampAndTheBitsTheyConsume) {
    struct Case {
        CommandWord commands;
        Offset moved;
    };
    // Speed 100 at full ramp: three quarter steps of 25, or of 50 running.
    const Case cases[] = {
        {Forward, {0, 75}},
        {Forward | cmd::Run, {0, 150}},
        {ForwardAlt | cmd::Run, {0, 150}},
        {Back | cmd::Run, {0, -150}},
        {StrafeLeft | cmd::Run, {-150, 0}},
        {StrafeRight | cmd::Run, {150, 0}},
        {Forward | StrafeRight, {75, 75}},
    };
    for (const Case& c : cases) {
        Player& player = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
        player.moveRamp = 250;
        EXPECT_EQ(Moved(player, c.commands | Fire | Use | InLiquid), c.moved) << c.commands;
        EXPECT_EQ(player.commands, Fire | Use) << c.commands;
    }
}

TEST_F(ActorMovementTest, TheMouseBitTurnsAndMovesByTheMouseAmounts) {
    Player& player = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    player.moveRamp = 250;
    player.mouseTurn = 7;
    player.mouseMove = 40;
    EXPECT_EQ(Moved(player, MouseMovement | ForwardAlt | TurnLeft), (Offset{-6, 30}));  // quarter steps of 10 at 7 degrees
    EXPECT_EQ(player.placement.heading, 7);
    EXPECT_EQ(player.moveRamp, 0);
    EXPECT_EQ(player.mouseTurn, 0);
    EXPECT_EQ(player.mouseMove, 0);
    EXPECT_EQ(player.commands, 0u);
}

// The mouse decides only what it moved: turning alone, the keys' walk goes
// on at its ramp; walking alone, the keys' turn does.
TEST_F(ActorMovementTest, WhatTheMouseLeftStillIsTheKeys) {
    Player& keysOnly = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    const int16_t heading = keysOnly.placement.heading;
    keysOnly.placement.heading = static_cast<int16_t>(heading + 7);
    keysOnly.moveRamp = 250;
    const Offset walkedByKeys = Moved(keysOnly, Forward);
    ASSERT_NE(walkedByKeys, (Offset{0, 0}));

    Player& turning = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    turning.moveRamp = 250;
    turning.mouseTurn = 7;
    EXPECT_EQ(Moved(turning, MouseMovement | Forward | TurnLeft), walkedByKeys);
    EXPECT_EQ(turning.placement.heading, heading + 7);
    EXPECT_EQ(turning.moveRamp, 250) << "the walk goes on";

    Player& walking = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    walking.turnRamp = 250;
    walking.mouseMove = 40;
    Moved(walking, MouseMovement | ForwardAlt | TurnLeft);
    EXPECT_EQ(walking.placement.heading, heading + walking.placement.turnSpeed + 1) << "the keys' full turn";
    EXPECT_EQ(walking.moveRamp, 0);
}

TEST_F(ActorMovementTest, WalkingBobsTheEyeUpForEightStepsAndDownForEight) {
    Player& player = static_cast<Player&>(StandInColumn('M', "...", Centre(1)));
    const int16_t expected[] = {320, 340, 360, 380, 400, 420, 440, 460, 440, 420, 400, 380, 360, 340, 320, 300, 320};
    for (int16_t elevation : expected) {
        Moved(player, MouseMovement | Back);  // no mouse amounts: walks without moving
        EXPECT_EQ(player.elevation, elevation);
    }
    Moved(player, TurnLeft);
    EXPECT_EQ(player.elevation, 320);  // only walking bobs
}

TEST_F(ActorMovementTest, FallingAndClimbingBetweenFloors) {
    struct Case {
        const char* name;
        char actor;
        const char* floors;  // top to bottom; the actor starts in the middle
        int32_t z;
        int32_t y[2];  // after walking 800 forward, then 100 more
        bool stays = false;  // in its own cell
    };
    const Case cases[] = {
        {"falls 75 per quarter step onto a floor 300 lower", 'M', ".uu", 2 * Side - 1, {-600 + 3 * 75, -300}},
        {"is lifted at once onto a higher floor", 'M', "h..", 2 * Side - 1, {-500, -500}},
        {"a monster steps down to a floor twice its eye height lower", 'm', ".uu", 2 * Side - 1, {-375, -300}},
        {"the player steps down any height", 'M', ".vv", 2 * Side - 1, {-601 + 3 * 75, -300}},
        {"a monster stays above a deeper floor", 'm', ".vv", 2 * Side - 1, {-601, -601}, true},
        // Ending 150 past the edge: the monster's footprint of 100 is over
        // the low floor, the player's of 170 still on the high one.
        {"a monster's footprint leaves the edge sooner", 'm', ".uu", 2 * Side - 450, {-525, -300}},
        {"the player's footprint leaves the edge later", 'M', ".uu", 2 * Side - 450, {-600, -375}},
    };
    for (const Case& c : cases) {
        Actor& actor = StandInColumn(c.actor, c.floors, c.z);
        actor.walkStep(-800, 0);
        EXPECT_EQ(actor.placement.y, c.y[0]) << c.name;
        actor.walkStep(-100, 0);
        EXPECT_EQ(actor.placement.y, c.y[1]) << c.name;
        EXPECT_EQ(actor.placement.step, -100) << c.name;
        EXPECT_EQ(actor.placement.z < 2 * Side, c.stays) << c.name;
    }
}

TEST_F(ActorMovementTest, StandingHeightWadesAndDucks) {
    // Top to bottom: a liquid, a plain floor, a ceiling of 400 and one of
    // 410 (the eye is 300 high: ducking below 410).
    Maps(1, "   M", "l.ce");
    Player& player = ThePlayer();
    struct Case {
        int32_t z;
        int16_t height;
    };
    const Case cases[] = {
        {Centre(3), 75},          // all five points in the liquid
        {3 * Side + 100, 300},    // one point on the dry floor below
        {Centre(2), 300},
        {2 * Side + 100, 75},     // one point under the low ceiling below
        {Centre(1), 75},
        {Centre(0), 300},
    };
    for (const Case& c : cases) {
        player.placement.z = c.z;
        EXPECT_EQ(player.standingHeight(), c.height) << c.z;
    }
}

TEST_F(ActorMovementTest, WalkingKeepsTheMovingMapAndDoorOccupantsUpToDate) {
    Maps(1, "DM ", "...");
    Player& player = ThePlayer();
    auto& door = static_cast<Door&>(*Entry('D'));
    door.flags |= FlagPassable;
    player.walkStep(-800, 0);  // into the door's cell on the third quarter step
    EXPECT_EQ(door.occupants, 1);
    player.walkStep(-400, 0);
    EXPECT_EQ(door.occupants, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(world->MovingMap), 3), "  M");  // bottom row first
    player.walkStep(1600, 0);  // back out on the second quarter step
    EXPECT_EQ(door.occupants, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(world->MovingMap), 3), " M ");
}

}  // namespace
}  // namespace zttest
