#include "objects/DoorTestLevel.h"
#include "objects/TriggerFloor.h"

namespace zttest {
namespace {

using FloorTriggerTest = DoorTest;

// The player stands on "t", which signals the use bit to the secret door
// "S" at the far end (self-closing at once); the cell ahead is empty.
TEST_F(FloorTriggerTest, ASignalOpensASecretDoorOnceWhateverTheKeys) {
    Player& player = Start({"WSW", "W W", "WMW", "W W"}, {"...", "...", ".t.", "..."},
                           DoorRecords() + "S 7 0 1 0 0 8 1 0\nt 13 16 1 0 0 1000 CEIL FLOOR STEP STEP S 2048\n");
    TStatusDisplay& shown = ShowStatus();
    auto& trigger = *static_cast<TriggerFloor*>(world->ObjectTable['t']);
    CountingSound& sound = CountSounds(trigger.sound);
    Door& door = DoorOf('S');
    step();
    EXPECT_EQ(door.pending, 2);
    EXPECT_EQ(door.span, 12);
    EXPECT_EQ(sound.plays, 1);
    EXPECT_EQ(door.lastMessage, nullptr);
    Steps(13);
    EXPECT_EQ(door.doorState, DoorOpen);
    EXPECT_STREQ(shown.messageText, "Door opened");
    Steps(14);
    EXPECT_EQ(door.doorState, DoorClosed);
    EXPECT_EQ(door.pending, 0);
    // Off the floor and onto it again.
    player.walkStep(-800, 0);
    step();
    EXPECT_EQ(player.floorCode, '.');
    player.walkStep(800, 0);
    Steps(30);
    EXPECT_EQ(player.floorCode, 't');
    EXPECT_EQ(door.doorState, DoorClosed);
    EXPECT_EQ(door.pending, 0);
    EXPECT_EQ(door.count(), 0);
    EXPECT_EQ(sound.plays, 1);
    EXPECT_STREQ(shown.messageText, "Door closed");
}

}  // namespace
}  // namespace zttest
