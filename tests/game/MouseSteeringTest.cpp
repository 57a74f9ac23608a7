// The mouse in the played game: it turns the player only while the level
// is played; its motion at a prompt (the attempt, the pause) or in the
// menus is dropped, and the cursor is free there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "PlayRoot.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zttest {
namespace {

class MouseSteering : public HeadlessTest {};

TEST_F(MouseSteering, TheMouseTurnsOnlyWhileTheLevelIsPlayed) {
    PlayRoot root;
    const std::string script = std::string(NewGame) + "wait 600\nmouse 300 0\nwait 100\n" + PastAttempt +
                               "wait 200\nmouse 300 0\nwait 300\n"         // turns 30 degrees right
                               "press P\nwait 200\nmouse -500 0\nwait 300\npress Return\nwait 300\n"
                               "press Escape\nwait 200\nmouse -500 0\nwait 300\npress Return\nwait 300\n"
                               "mouse -500 0\nwait 300\n";                 // the menu
    const auto result = root.play(machine(), script);
    ASSERT_EQ(result.code, 0) << result.end();
    std::set<long> headings;
    for (const std::string& line : result.with("step=")) headings.insert(TraceField(line, "heading"));
    ASSERT_EQ(headings.size(), 2u) << "one turn, by the motion made in play";
    const long first = *headings.begin(), second = *headings.rbegin();
    EXPECT_TRUE(second - first == 30 || first + 360 - second == 30) << first << " " << second;
    EXPECT_FALSE(machine().mouseCaptured) << "free once the level is left";
}

// Held while the level is played, free at a prompt (where the game ends
// these scripts, the cursor stays as the last frame left it).
TEST_F(MouseSteering, TheCursorIsHeldInPlayAndFreeAtAPrompt) {
    struct Case {
        const char* what;
        std::string script;
        bool captured;
    };
    const Case cases[] = {
        {"the attempt", std::string(NewGame) + "wait 900\n", false},
        {"play", std::string(NewGame) + PastAttempt + "wait 300\n", true},
        {"the pause", std::string(NewGame) + PastAttempt + "press P\nwait 300\n", false},
        {"the exit question", std::string(NewGame) + PastAttempt + "press Escape\nwait 300\n", false},
    };
    for (const Case& c : cases) {
        PlayRoot root;
        ASSERT_EQ(root.play(machine(), c.script).code, 0) << c.what;
        EXPECT_EQ(machine().mouseCaptured, c.captured) << c.what;
    }
}

TEST_F(MouseSteering, MouseOffTurnsNothing) {
    PlayRoot root("Mouse=0\n");
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + "wait 200\nmouse 300 0\nwait 300\n");
    ASSERT_EQ(result.code, 0) << result.end();
    std::set<long> headings;
    for (const std::string& line : result.with("step=")) headings.insert(TraceField(line, "heading"));
    EXPECT_EQ(headings.size(), 1u);
}

}  // namespace
}  // namespace zttest
