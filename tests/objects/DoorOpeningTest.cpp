#include <algorithm>

#include "objects/DoorTestLevel.h"

namespace zttest {
namespace {

constexpr int TimerSteps = 73;  // 3000 ms are 72 steps: the closing timer runs every 73rd step
constexpr int OpeningSteps = 14;
// The closing that a timer tick schedules is first visited in the tick's
// own step, so it starts 72 steps after the tick.
constexpr int ClosingAfterTick = TimerSteps - 1;

class DoorOpeningTest : public DoorTest {
protected:
    // Closing: passable no more, the phase one below the full 13.
    static bool StartedClosing(const Door& door) {
        return door.doorState == DoorOpen && door.frameIndex == 12 && !(door.flags & FlagPassable);
    }
};

TEST_F(DoorOpeningTest, ASpanOfTwelveOpensInThirteenStepsAndReportsOnTheFourteenth) {
    Player& player = Facing('D');
    Door& door = DoorOf('D');
    LoopingSound& sound = Listen(door);
    TStatusDisplay& shown = ShowStatus();
    EXPECT_EQ(Use(door, &player), 0u);
    EXPECT_EQ(door.span, 12);
    EXPECT_EQ(door.pending, 1);
    for (int16_t phase = 1; phase <= 13; ++phase) {
        step();
        EXPECT_EQ(door.frameIndex, phase);
        EXPECT_EQ(door.flags, phase >= 4 ? FlagSeeThrough | FlagPassable : FlagSeeThrough) << phase;
        EXPECT_EQ(door.doorState, DoorClosed) << phase;
        EXPECT_EQ(sound.loops, phase);
    }
    EXPECT_STREQ(shown.messageText, "");
    EXPECT_EQ(sound.stops, 0);
    step();
    EXPECT_EQ(door.doorState, DoorOpen);
    EXPECT_STREQ(shown.messageText, "Door opened");
    EXPECT_EQ(door.mapMark, ~5);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(door.pending, 0);
    EXPECT_EQ(door.count(), 0);
    const Sprite* drawn = door.currentPicture();
    EXPECT_EQ(drawn->period, 12);
    EXPECT_EQ(drawn->phase, 12);
    Steps(200);  // a door of type 0 stays open
    EXPECT_EQ(door.doorState, DoorOpen);
    EXPECT_EQ(door.flags, FlagSeeThrough | FlagPassable);
}

// Used again `usedAfter` steps after the first use, the door goes on as if
// it had not been.
TEST_F(DoorOpeningTest, UsingADoorThatMovesOrWaitsToCloseDoesNothing) {
    struct Case {
        char door;
        int usedAfter;
    };
    const Case cases[] = {
        {'D', 1},                               // opening
        {'D', 13},                              // about to report
        {'A', 20},                              // open, waiting to close
        {'A', 2 * TimerSteps + 5},              // closing
    };
    for (const Case& c : cases) {
        Player& player = Facing(c.door);
        Door& door = DoorOf(c.door);
        Use(door, &player);
        Steps(c.usedAfter);
        const int16_t phase = door.frameIndex;
        const int32_t pending = door.pending;
        const int32_t actions = door.count();
        EXPECT_EQ(Use(door, &player), 0u) << c.door << c.usedAfter;
        EXPECT_EQ(door.frameIndex, phase) << c.door << c.usedAfter;
        EXPECT_EQ(door.pending, pending) << c.door << c.usedAfter;
        EXPECT_EQ(door.count(), actions) << c.door << c.usedAfter;
        ReleaseWorld(*world);
    }
}

// The player walks into the open door and out again at step `leavesAt`;
// the timer that finds it empty schedules the closing, which starts a
// delay later.
TEST_F(DoorOpeningTest, ASelfClosingDoorWaitsForItsOccupantToLeave) {
    struct Case {
        int leavesAt;  // 0: never enters
        int emptyAtTick;
    };
    const Case cases[] = {
        {0, TimerSteps},
        {TimerSteps + 27, 2 * TimerSteps},
        {2 * TimerSteps + 4, 3 * TimerSteps},
    };
    for (const Case& c : cases) {
        Player& player = Facing('A');
        Door& door = DoorOf('A');
        Use(door, &player);
        EXPECT_EQ(door.pending, 2);
        Steps(OpeningSteps);
        if (c.leavesAt != 0) {
            player.walkStep(-800, 0);
            EXPECT_EQ(door.occupants, 1);
            Steps(c.leavesAt - OpeningSteps);
            player.walkStep(800, 0);
            EXPECT_EQ(door.occupants, 0);
        }
        const int closingAt = c.emptyAtTick + ClosingAfterTick;
        Steps(closingAt - 1 - std::max(c.leavesAt, OpeningSteps));
        EXPECT_EQ(door.frameIndex, 13) << c.leavesAt;
        EXPECT_TRUE(door.flags & FlagPassable) << c.leavesAt;
        step();
        EXPECT_TRUE(StartedClosing(door)) << c.leavesAt;
        EXPECT_EQ(door.pending, 1) << c.leavesAt;
        ReleaseWorld(*world);
    }
}

TEST_F(DoorOpeningTest, ClosingStepsDownAndHoldsWhileSomeoneStandsInTheDoor) {
    Player& player = Facing('A');
    Door& door = DoorOf('A');
    LoopingSound& sound = Listen(door);
    TStatusDisplay& shown = ShowStatus();
    Use(door, &player);
    Steps(TimerSteps + ClosingAfterTick);
    ASSERT_TRUE(StartedClosing(door));
    const int loops = sound.loops;
    door.occupants = 1;  // an actor caught in the closing door
    Steps(30);
    EXPECT_EQ(door.frameIndex, 12);
    EXPECT_EQ(sound.loops, loops);
    door.occupants = 0;
    for (int16_t phase = 11; phase >= 0; --phase) {
        step();
        EXPECT_EQ(door.frameIndex, phase);
        EXPECT_EQ(door.doorState, DoorOpen) << phase;
    }
    EXPECT_EQ(sound.loops, loops + 12);
    EXPECT_STREQ(shown.messageText, "Door opened");
    step();
    EXPECT_EQ(door.doorState, DoorClosed);
    EXPECT_EQ(door.flags, FlagOpaque);
    EXPECT_EQ(door.mapMark, 5);
    EXPECT_STREQ(shown.messageText, "Door closed");
    EXPECT_EQ(sound.stops, 2);
    EXPECT_EQ(door.pending, 0);
    EXPECT_EQ(door.count(), 0);
    EXPECT_EQ(Use(door, &player), 0u);  // and it opens again
    EXPECT_EQ(door.pending, 2);
}

TEST_F(DoorOpeningTest, ADoorSeeThroughInTheLevelIsNeverOpaque) {
    Player& player = Facing('s', '.', "s 7 8 1 0 0 0 1 0\n");
    Door& door = DoorOf('s');
    EXPECT_EQ(door.flags, 0);
    Use(door, &player);
    Steps(OpeningSteps - 1);
    EXPECT_EQ(door.flags, FlagSeeThrough | FlagPassable);
    Steps(OpeningSteps);
    EXPECT_EQ(door.doorState, DoorClosed);
    EXPECT_EQ(door.flags, 0);
}

}  // namespace
}  // namespace zttest
