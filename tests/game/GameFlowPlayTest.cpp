// Whole games on the generated data, played through the headless runner the
// way a player plays them: title, menu, levels, prompts, the save slot.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "PlayRoot.h"
#include "game/SaveGame.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// Adds nothing to HeadlessTest. Each test builds its own PlayRoot, plays a key script on the
// fixture's machine(), and judges the trace lines and the last line that the run leaves.
class GameFlowPlay : public HeadlessTest {};

TEST_F(GameFlowPlay, NewGameOpensLevelOneWithItsAttemptPromptOnTheFifthFrame) {
    PlayRoot root;
    // NewGame starts a game from the title. The 600 ms wait gives the opening frames time to run
    // and to raise the attempt prompt.
    const auto result = root.play(machine(), std::string(NewGame) + "wait 600\n");
    ASSERT_EQ(result.code, 0) << result.end();
    // The trailing space keeps lines of level 10 and above out of the match.
    const auto opening = result.with("level=1 ");
    ASSERT_GE(opening.size(), 5u);
    // Across the first four level frames the step counts 1 to 4 while the state runs one ahead, 2
    // to 5, and no prompt is up. For example, frame 0 has step 1 and state 2. The fifth frame
    // jumps to state 6 and shows "Attempt 1".
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(TraceField(opening[frame], "step"), frame + 1);
        EXPECT_EQ(TraceField(opening[frame], "state"), frame + 2);
        EXPECT_THAT(opening[frame], HasSubstr("prompt=\"\""));
    }
    EXPECT_EQ(TraceField(opening[4], "state"), 6);
    EXPECT_THAT(opening[4], HasSubstr("prompt=\"Attempt 1\""));
    EXPECT_THAT(result.end(), HasSubstr("end scene=game level=1"));
}

TEST_F(GameFlowPlay, WalkingPausingAndLeavingThroughTheExitPrompt) {
    PlayRoot root;
    // Up walks for a second. P pauses and Return ends the pause. Escape asks "EXIT?" and the
    // second Return confirms it, which leaves for the menu.
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt +
                                                 "hold Up 1000\nwait 200\npress P\nwait 1000\npress Return\nwait 200\n"
                                                 "press Escape\nwait 300\npress Return\nwait 300\n");
    ASSERT_EQ(result.code, 0) << result.end();
    const auto walking = result.with("level=1 ");
    ASSERT_FALSE(walking.empty());
    // A different z on the first and last level-1 frames shows that the held Up moved the player.
    EXPECT_NE(TraceField(walking.front(), "z"), TraceField(walking.back(), "z")) << "the player walked";
    const auto paused = result.with("prompt=\"PAUSE\"");
    // Trace lines come from logic steps. The 1000 ms wait under the pause therefore adds no lines
    // while the prompt waits, and exactly one frame shows "PAUSE".
    ASSERT_EQ(paused.size(), 1u) << "no step runs while the pause waits";
    const auto exitAsked = result.with("prompt=\"EXIT?\"");
    EXPECT_EQ(exitAsked.size(), 1u);
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
}

TEST_F(GameFlowPlay, ADeclinedExitIsForgotten) {
    PlayRoot root;
    // The first Escape asks "EXIT?" and the second declines it. The later Return only closes the
    // pause, so the refused exit must not come back as a confirmed one.
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt +
                                                 "press Escape\nwait 300\npress Escape\nwait 300\n"
                                                 "press P\nwait 300\npress Return\nwait 300\n");
    EXPECT_EQ(result.with("prompt=\"EXIT?\"").size(), 1u);
    EXPECT_EQ(result.with("prompt=\"PAUSE\"").size(), 1u);
    EXPECT_THAT(result.end(), HasSubstr("end scene=game")) << "Enter on the pause did not leave the level";
}

// R in the very frame that raises "Attempt 1" leaves for the title with
// the prompt up; the next game must not find it still waiting: its own
// opening frames run and ask for its own attempt.
TEST_F(GameFlowPlay, ALevelStartsWithNoPromptWaitingEvenAfterRLeftOneUp) {
    PlayRoot root;
    // The wait before R is swept in 20 ms steps from 0 to 400. This searches for the run in which
    // R lands on the very frame that raises "Attempt 1".
    for (int wait = 0; wait <= 400; wait += 20) {
        const auto result = root.play(machine(), std::string(NewGame) + "wait " + std::to_string(wait) +
                                                     "\npress R\nwait 300\n" + NewGame + "wait 600\n");
        ASSERT_EQ(result.code, 0) << result.end();
        const auto steps = result.with("level=1 ");
        // The search starts past the first line, so it finds the first step of the second game,
        // not of the first.
        const auto second = std::find_if(steps.begin() + 1, steps.end(),
                                          [](const std::string& line) { return TraceField(line, "step") == 1; });
        // The line just before the second game's step 1 is the first game's last frame. Only a run
        // whose last frame showed "Attempt 1" tests the case this test is about.
        if (second == steps.end() || (second - 1)->find("prompt=\"Attempt 1\"") == std::string::npos)
            continue;  // R came before the prompt, or after it (and did nothing)
        // Five frames of the second game are needed so that its fifth frame, second + 4, can be
        // checked for its own prompt.
        ASSERT_GE(steps.end() - second, 5) << "the second game runs without an extra Enter";
        EXPECT_THAT(*(second + 4), HasSubstr("prompt=\"Attempt 1\""));
        EXPECT_THAT(*second, HasSubstr("prompt=\"\""));
        // One matching run is enough. If no wait in the sweep hits the prompt frame, the FAIL
        // below reports it.
        return;
    }
    FAIL() << "R never met the attempt prompt's frame";
}

// While the player dies, nothing of the word but use reaches the look or
// the exit key: no "EXIT?" over a dead player, and the view stays tilted
// all the way down.
TEST_F(GameFlowPlay, WhileDyingOnlyUseActs) {
    // With MaxLevel=3 the slime death on LEVEL1 ends neither the game nor the last level.
    PlayRoot root("MaxLevel=3\n");
    root.level("LEVEL1", DeadlySlime);
    // The script walks into the slime and dies. It then tries PageUp (look), Escape (exit), Home
    // (centre) and finally Return (use) while the player is dead.
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt +
                                                 "hold Up 1200\nwait 600\nhold PageUp 300\npress Escape\nwait 300\n"
                                                 "hold Home 200\nwait 200\npress Return\nwait 300\n");
    ASSERT_EQ(result.code, 0) << result.end();
    const auto dead = result.with("health=0 ");
    ASSERT_GE(dead.size(), 20u);
    // Starting from 0, lowest can only fall. EXPECT_LT then requires that the dead view really
    // tilted down.
    long lowest = 0;
    for (const std::string& line : dead) lowest = std::min(lowest, TraceField(line, "horizon"));
    EXPECT_LT(lowest, 0);
    // The first ten dead frames are skipped while the view is still going down. After them every
    // frame must keep the lowest horizon and show no prompt, so PageUp, Home and Escape changed
    // nothing.
    for (auto line = dead.begin() + 10; line != dead.end(); ++line) {
        EXPECT_EQ(TraceField(*line, "horizon"), lowest) << *line;
        EXPECT_THAT(*line, HasSubstr("prompt=\"\"")) << *line;
    }
    // A frame with lives=4 shows that use spent one of the five lives and brought the player back.
    EXPECT_FALSE(result.with("lives=4 ").empty()) << "use still brings the player back";
}

// A stored "Win" is kept until the view size changes; only sizes no view
// can have are bounded for the view. One press of plus from 6 makes 8.
TEST_F(GameFlowPlay, AStoredViewSizeIsKeptUntilItIsChanged) {
    struct Case {
        int stored;
        const char* keys;
        int written;
    };
    // For example, a stored 6 stays 6 with no key pressed, and one Add turns it into 8. A stored 7
    // with one Subtract also writes 8. The stored values 0, 1 and 40 are written back as they
    // were.
    const Case cases[] = {{6, "", 6}, {6, "press Add\nwait 200\n", 8}, {7, "press Subtract\nwait 200\n", 8},
                          {1, "", 1},  {0, "", 0},                        {40, "", 40}};
    for (const Case& c : cases) {
        // Each case runs with Video=0 and Video=5, so the written size must not depend on that
        // setting.
        for (const int video : {0, 5}) {
            PlayRoot root;
            WriteFile(std::filesystem::path(root.path()) / "data" / "Zt.ini",
                      "[Zt]\nInstall=12\nQuality=0\nVideo=" + std::to_string(video) + "\nWin=" + std::to_string(c.stored) + "\n");
            // The held Up makes logic steps run after the keys, before the run ends and Zt.ini is
            // read.
            const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + c.keys + "hold Up 400\nwait 200\n");
            ASSERT_EQ(result.code, 0) << result.end();
            // The newline in the pattern keeps, for example, "Win=8" from matching "Win=80".
            EXPECT_THAT(root.read("data/Zt.ini"), HasSubstr("Win=" + std::to_string(c.written) + "\n"))
                << c.stored << " " << c.keys << " video " << video;
        }
    }
}

TEST_F(GameFlowPlay, EscapeOnTheTitleOpensTheMenuWhereEscapeDoesNothing) {
    PlayRoot root;
    // An idle run stays on the title, one Escape reaches the menu, and a second Escape leaves the
    // menu where it is.
    EXPECT_THAT(root.play(machine(), "wait 300\n").end(), HasSubstr("end scene=title"));
    EXPECT_THAT(root.play(machine(), "wait 300\npress Escape\nwait 300\n").end(), HasSubstr("end scene=menu"));
    EXPECT_THAT(root.play(machine(), "wait 300\npress Escape\nwait 300\npress Escape\nwait 300\n").end(),
                HasSubstr("end scene=menu"));
}

TEST_F(GameFlowPlay, HelpAndBack) {
    PlayRoot root;
    // Return goes from the title to the menu. Three Downs move to the fourth item, and Return
    // opens help.
    const std::string toHelp = "wait 300\npress Return\nwait 200\npress Down\npress Down\npress Down\npress Return\nwait 300\n";
    EXPECT_THAT(root.play(machine(), toHelp).end(), HasSubstr("end scene=help"));
    // Return inside help keeps the help screen; only Escape goes back to the menu.
    EXPECT_THAT(root.play(machine(), toHelp + "press Return\nwait 200\n").end(), HasSubstr("end scene=help"));
    EXPECT_THAT(root.play(machine(), toHelp + "press Escape\nwait 300\n").end(), HasSubstr("end scene=menu"));
}

TEST_F(GameFlowPlay, TestLevelWritesOneTimingLineWhenLeft) {
    PlayRoot root;
    // From the first item, Up wraps to the sixth and a second Up reaches the fifth, which opens
    // the test level. The 1500 ms wait lets it run.
    const std::string toTest =
        "wait 300\npress Return\nwait 200\npress Up\npress Up\npress Return\nwait 1500\n";
    EXPECT_THAT(root.play(machine(), toTest).end(), HasSubstr("end scene=test"));
    const auto result = root.play(machine(), toTest + "press Escape\nwait 300\n");
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    // regex_match must cover the whole file. The report must therefore be exactly one line of four
    // numbers, each with one decimal, ending in a newline.
    const std::string report = root.read("TEST/TEST.TXT");
    EXPECT_TRUE(std::regex_match(report, std::regex(R"(CPU=\d+\.\d DRAW=\d+\.\d VIDEO=\d+\.\d FPS=\d+\.\d\n)")))
        << report;
}

TEST_F(GameFlowPlay, ReachingTheExitBelowTheLastLevelSavesAndStartsTheNextLevel) {
    // LEVEL1 leads to an exit and, with MaxLevel=2, is not the last level, so reaching the exit
    // saves and moves on to LEVEL2.
    PlayRoot root("MaxLevel=2\n");
    root.level("LEVEL1", ExitAhead);
    root.level("LEVEL2", DeadlySlime);
    const auto result =
        root.play(machine(), std::string(NewGame) + PastAttempt + "hold Up 1500\nwait 300\npress Return\nwait 600\n");
    ASSERT_EQ(result.code, 0) << result.end();
    // The level summary, with no time and no kills. Its newline appears in the trace as a
    // backslash followed by n.
    ASSERT_FALSE(result.with("prompt=\"Time 0 min\\nKills 0/0\"").empty());
    const std::string saved = root.read("SAVE/ZT.SAV");
    // The save file must be exactly one record long before it is decoded.
    ASSERT_EQ(saved.size(), static_cast<size_t>(SaveRecordSize));
    SaveRecord record;
    DecodeSaveRecord(reinterpret_cast<const uint8_t*>(saved.data()), record);
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.subLevel, 1);
    // The carried-over maximum health and the first level-2 frame both show 100.
    EXPECT_EQ(record.carryOver.maxHealth, 100);
    const auto second = result.with("level=2 ");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(TraceField(second.front(), "health"), 100);
    EXPECT_THAT(result.end(), HasSubstr("end scene=game level=2"));

    // The menu's load game starts the saved level: at once with SlotMenu=0,
    // else from the list of saved games, where it comes first.
    const char* const loads[][2] = {{"SlotMenu=0\n", "press Return\n"}, {"", "press Return\nwait 200\npress Return\n"}};
    for (const auto& [settings, keys] : loads) {
        // Zt.ini is rewritten on each pass, so only the settings column differs between the two
        // loads. Down on the menu selects its second item, load game.
        WriteFile(root.path() + "/data/Zt.ini", std::string("[Zt]\nInstall=12\nQuality=0\nWin=32\nMaxLevel=2\n") + settings);
        const auto loaded = root.play(machine(), std::string("wait 300\npress Return\nwait 200\npress Down\n") + keys + "wait 400\n");
        EXPECT_FALSE(loaded.with("level=2 ").empty()) << settings;
        EXPECT_THAT(loaded.end(), HasSubstr("end scene=game level=2")) << settings;
    }
}

TEST_F(GameFlowPlay, TheLastLevelsExitShowsTheClosingMessageAndReturnsToTheMenu) {
    // With MaxLevel=1, LEVEL1's exit ends the game. The closing message appears instead of the
    // level summary, and no save file is written.
    PlayRoot root("MaxLevel=1\n");
    root.level("LEVEL1", ExitAhead);
    const auto result =
        root.play(machine(), std::string(NewGame) + PastAttempt + "hold Up 1500\nwait 300\npress Return\nwait 300\n");
    ASSERT_FALSE(result.with("prompt=\"Game over. \\ncongratulation!\\nYou have rescued the world.\"").empty());
    EXPECT_FALSE(root.exists("SAVE/ZT.SAV"));
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
}

TEST_F(GameFlowPlay, FiveLivesLostShowTheSummaryAndReturnToTheMenu) {
    PlayRoot root("MaxLevel=3\n");
    root.level("LEVEL1", DeadlySlime);
    std::string script = NewGame;
    // Each life: the attempt prompt answered, a walk into the slime, use to
    // come back.
    for (int life = 0; life < 5; ++life) script += "wait 600\npress Return\nhold Up 1200\nwait 300\npress Return\n";
    // The last Return dismisses the summary and goes back to the menu.
    script += "wait 300\npress Return\nwait 300\n";
    const auto result = root.play(machine(), script);
    // Each count from 5 down to 1 must appear in some frame, and the attempts stop at 5.
    for (int lives = 5; lives >= 1; --lives)
        EXPECT_FALSE(result.with("lives=" + std::to_string(lives) + " ").empty()) << lives;
    EXPECT_FALSE(result.with("prompt=\"Attempt 5\"").empty());
    EXPECT_TRUE(result.with("prompt=\"Attempt 6\"").empty());
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    EXPECT_FALSE(root.exists("SAVE/ZT.SAV"));
}

}  // namespace
}  // namespace zttest
