// The default game played through from the title to its closing message
// with the key scripts kept beside the levels (data/levels/LEVELn.play,
// made from the routes beside them by scripts/plan-route): every level is
// left through its way out with every monster dead, turrets included, and
// the next one starts with the health restored and the weapon carried over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayRoot.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

constexpr int Levels = 5;

std::string LevelScript(int level) { return ReadFile(std::string(ZT_LEVEL_SOURCES) + "/LEVEL" + std::to_string(level) + ".play"); }

// The trace lines of one level, in order.
std::vector<std::string> LinesOfLevel(const std::vector<std::string>& lines, int level) {
    std::vector<std::string> of;
    for (const std::string& line : lines)
        if (line.rfind("step=", 0) == 0 && TraceField(line, "level") == level) of.push_back(line);
    return of;
}

// The weapon in hand and its ammunition on a trace line.
std::string InHand(const std::string& line) {
    return "slot=" + std::to_string(TraceField(line, "slot")) + " ammo=" + std::to_string(TraceField(line, "ammo"));
}

bool Shows(const std::string& line, const std::string& prompt) { return line.find("prompt=\"" + prompt) != std::string::npos; }

class LevelWalk : public HeadlessTest {};

TEST_F(LevelWalk, EveryLevelIsClearedAndLeftAndTheGameEndsWithItsClosingMessage) {
    PlayRoot root("Video=0\nMaxLevel=5\n");
    std::string script;
    for (int level = 1; level <= Levels; ++level) script += LevelScript(level);
    const auto result = root.play(machine(), script);
    ASSERT_EQ(result.code, 0) << result.end();

    std::string carried;  // in hand at the end of the level before
    for (int level = 1; level <= Levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<std::string> lines = LinesOfLevel(result.lines, level);
        ASSERT_FALSE(lines.empty());
        const auto attempt = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return Shows(l, "Attempt 1"); });
        ASSERT_NE(attempt, lines.end());
        EXPECT_EQ(TraceField(*attempt, "health"), 100);
        if (level > 1) {
            EXPECT_EQ(InHand(*attempt), carried) << "the weapon in hand and its ammunition carried over";
        }

        const std::string closing = level < Levels ? "Time " : "Game over. \\ncongratulation!";
        const auto end = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return Shows(l, closing); });
        ASSERT_NE(end, lines.end()) << lines.back();
        const long monsters = TraceField(*end, "monsters");
        EXPECT_GT(monsters, 0);
        if (level < Levels) {
            const std::string kills = "\\nKills " + std::to_string(monsters) + "/" + std::to_string(monsters);
            EXPECT_NE(end->find(kills), std::string::npos) << *end;
        }
        EXPECT_EQ(TraceField(*end, "kills"), monsters);
        EXPECT_EQ(TraceField(*end, "inplay"), 0) << "turrets destroyed too";
        EXPECT_GT(TraceField(*end, "lives"), 0);
        carried = InHand(*end);
    }
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    EXPECT_EQ(root.read("SAVE/ZT.SAV").size(), 140u);
}

}  // namespace
}  // namespace zttest
