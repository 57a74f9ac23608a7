// A level coming alive: an imp around a corner wakes, chases and attacks
// the player, dies to the crossbow and drops the blue key that opens the
// way out; a trigger floor on the way releases a dormant imp, which the
// level's total counts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayRoot.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// North is up. The player walks north from M past the crossbow g and the
// trigger floor t to the corner; the imp m waits east of it with its back
// turned; the dormant imp d starts in the far east corridor; the blue
// door U keeps the exit @.
const std::string Arena = LevelText({"WWWWWWWWWW", "W@WWWWWWWW", "WUWWWWWWWW", "W  m     W", "W WWWWWW W", "W WWWWWW W",
                                     "WgWWWWWWdW", "WMWWWWWW W", "WWWWWWWWWW"},
                                    {"aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "atataaaaaa",
                                     "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa"},
                                    std::string(WeaponRecords) + ArenaRecords);

// Where the imps stand in play, as the trace shows it.
long InPlay(const std::string& line) { return TraceField(line, "inplay"); }

// The first trace line at or after `from` that contains `text`.
size_t FirstWith(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

class MonsterScenario : public HeadlessTest {};

TEST_F(MonsterScenario, TheImpWakesFightsDiesAndItsKeyOpensTheWayOut) {
    PlayRoot root("MaxLevel=2\n");
    root.addResources(ArenaArt());
    root.level("LEVEL1", Arena);
    root.level("LEVEL2", LevelText({"WWW", "WMW", "WWW"}, {"aaa", "aaa", "aaa"}));
    const auto result = root.play(machine(),
                                  "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\n"
                                  "hold Up 1500\nwait 500\n"                            // up to the corner
                                  "hold Control 150\nwait 1000\nhold Control 150\nwait 1000\n"
                                  "hold Control 150\nwait 1000\n"                       // bolts at the imp
                                  "hold Up 3000\nwait 1000\npress Return\nwait 500\n");  // key, door, exit
    ASSERT_EQ(result.code, 0) << result.end();
    const std::vector<std::string>& lines = result.lines;
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(TraceField(lines.front(), "monsters"), 2) << "the imp and the one the trigger floor lists";
    EXPECT_EQ(InPlay(lines.front()), 1) << "the dormant imp is not in play yet";

    const size_t released = FirstWith(lines, "inplay=2");
    const size_t shot = FirstWith(lines, "health=88 ");
    const size_t killed = FirstWith(lines, "kills=1 ");
    const size_t keyed = FirstWith(lines, "keys=2 ");
    const size_t opened = FirstWith(lines, "message=\"Door opened\"");
    const size_t summary = FirstWith(lines, "prompt=\"Time 0 min\\nKills 1/2\"");
    ASSERT_LT(summary, lines.size()) << "the level summary counts one kill of two";
    EXPECT_LT(released, shot) << "the trigger floor on the way released the dormant imp";
    EXPECT_LT(shot, killed) << "the imp hit the player before it died";
    EXPECT_EQ(InPlay(lines[killed]), 1) << "the dead imp left the level, the released one stays";
    EXPECT_LT(FirstWith(lines, "message=\"Need a blue key\""), keyed) << "the door asked for the key the imp dropped";
    EXPECT_LT(killed, keyed);
    EXPECT_LT(keyed, opened);
    EXPECT_LT(opened, summary);
    EXPECT_LT(TraceField(lines[killed], "ammo"), 20) << "killed by the crossbow";
    EXPECT_THAT(result.end(), HasSubstr("end scene=game level=2"));
}

}  // namespace
}  // namespace zttest
