// The player as a player meets it: a corridor into a room, a weapon and its
// ammunition picked up, a shot at the wall, a deadly slime, a new life.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayRoot.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// Walking north from M: the crossbow, the bolts, the room, the slime.
const std::string Armoury = LevelText({"WWWWWWW", "W     W", "W     W", "W     W", "WWW=WWW", "WWWgWWW", "WWW WWW",
                                        "WWWMWWW", "WWWWWWW"},
                                       {"aaaaaaa", "aaaaaaa", "aaasaaa", "aaaaaaa", "aaaaaaa", "aaaaaaa", "aaaaaaa",
                                        "aaaaaaa", "aaaaaaa"},
                                       WeaponRecords);

class PlayerScenario : public HeadlessTest {};

TEST_F(PlayerScenario, ArmsFiresDiesAndComesBack) {
    PlayRoot root("MaxLevel=1\n");
    root.addResources(WeaponArt());
    root.level("LEVEL1", Armoury);
    const std::string script =
        "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\nwait 100\n"  // into the level
        "hold Up 900\nwait 800\n"                                                             // onto the crossbow
        "hold Control 120\nwait 2500\n"                                                       // a bolt at the far wall
        "hold Up 3000\nwait 500\n"                                                            // bolts, room, slime
        "press Return\nwait 800\n";                                                           // a new life
    const auto result = root.play(machine(), script);
    ASSERT_EQ(result.code, 0) << result.end();
    const auto armed = result.with("slot=1 ");
    ASSERT_FALSE(armed.empty()) << "the crossbow was taken";
    EXPECT_EQ(TraceField(armed.front(), "ammo"), 20);
    EXPECT_FALSE(result.with("message=\" Crossbow\"").empty());

    const auto flying = result.with("clones=1");
    ASSERT_FALSE(flying.empty()) << "a bolt flew";
    EXPECT_EQ(TraceField(flying.front(), "ammo"), 19);
    const auto afterShot = std::find(result.lines.begin(), result.lines.end(), flying.back());
    ASSERT_NE(afterShot + 1, result.lines.end());
    EXPECT_EQ(TraceField(*(afterShot + 1), "clones"), 0) << "the bolt's entry was freed after its hit animation";
    EXPECT_GE(flying.size(), 4u) << "the wall-hit animation played for some steps";

    const auto restocked = result.with("message=\" Bolts\"");
    ASSERT_FALSE(restocked.empty()) << "the bolts were taken after the shot";
    EXPECT_EQ(TraceField(restocked.front(), "ammo"), 20);
    const auto dead = result.with("health=0 ");
    ASSERT_FALSE(dead.empty()) << "the slime killed";
    EXPECT_EQ(TraceField(dead.front(), "lives"), 5);
    const auto reborn = result.with("lives=4 ");
    ASSERT_FALSE(reborn.empty());
    EXPECT_EQ(TraceField(reborn.back(), "health"), 100);
    EXPECT_EQ(TraceField(reborn.back(), "x"), TraceField(result.lines.front(), "x"));
    EXPECT_EQ(TraceField(reborn.back(), "z"), TraceField(result.lines.front(), "z"));
}

}  // namespace
}  // namespace zttest
