#include <string>

#include "objects/DoorTestLevel.h"
#include "objects/Monster.h"

namespace zttest {
namespace {

using DoorKeyTest = DoorTest;

// The player walks up to a door needing `mask` (it uses the cell ahead on
// every frame) holding `keys`; without any of the door's keys it is told
// what it needs.
TEST_F(DoorKeyTest, ThePlayerIsToldWhichKeyItLacksAndOpensWithIt) {
    struct Case {
        int16_t mask;
        int16_t keys;
        const char* message;  // none: it opens
    };
    const Case cases[] = {
        {1, 0, "Need a yellow key"}, {2, 5, "Need a blue key"}, {4, 11, "Need a green key"},
        {8, 7, "Secret door"},       {16, 15, "NEED KEY?"},     {3, 4, "NEED KEY?"},
        {1, 1, nullptr},             {2, 3, nullptr},           {8, 8, nullptr},
        {3, 2, nullptr},             {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Player& player = Facing('K', '.', "K 7 0 1 0 0 " + std::to_string(c.mask) + " 0 0\n");
        TStatusDisplay& shown = ShowStatus();
        Door& door = DoorOf('K');
        player.stats[StatKeys] = c.keys;
        CommandWord commands = 0;
        player.interact(commands, nullptr);
        const bool opens = c.message == nullptr;
        EXPECT_EQ(door.pending, opens ? 1 : 0) << c.mask << " " << c.keys;
        EXPECT_STREQ(shown.messageText, opens ? "" : c.message) << c.mask << " " << c.keys;
        EXPECT_STREQ(door.lastMessage, c.message) << c.mask << " " << c.keys;
        EXPECT_EQ(door.span, 12) << c.mask << " " << c.keys;
        Steps(14);
        EXPECT_EQ(door.doorState, opens ? DoorOpen : DoorClosed) << c.mask << " " << c.keys;
        display.reset();
        ReleaseWorld(*world);
    }
}

// A monster carries its own copy of the player's keys; it is told nothing.
TEST_F(DoorKeyTest, AMonsterOpensWithTheKeysItCarries) {
    struct Case {
        int16_t keys;
        bool opens;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}, Case{7, true}}) {
        Player& player = Facing('Y');
        TStatusDisplay& shown = ShowStatus();
        player.stats[StatKeys] = 1;
        ObjectRecord record;
        record.kind = KindMonster;
        record.code = 'm';
        Monster monster(record);
        monster.keys = c.keys;
        Door& door = DoorOf('Y');
        EXPECT_EQ(Use(door, &monster), 0u) << c.keys;
        EXPECT_EQ(door.pending, c.opens ? 1 : 0) << c.keys;
        EXPECT_STREQ(shown.messageText, "") << c.keys;
        EXPECT_EQ(door.lastMessage, nullptr) << c.keys;
        display.reset();
        ReleaseWorld(*world);
    }
}

}  // namespace
}  // namespace zttest
