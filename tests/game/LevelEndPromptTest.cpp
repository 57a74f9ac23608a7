// The prompt that ends a level, played through whole games: the closing
// message of the last level only while attempts are left, the summary
// otherwise, and the summary's time in whole minutes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PlayRoot.h"
#include "game/GameFlow.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

class LevelEndPrompt : public HeadlessTest {};

const std::string Closing = "Game over. \\ncongratulation!\\nYou have rescued the world.";
const std::string Summary = "Time 0 min\\nKills 0/0";
const std::string OutOfLives = "Out of lives\\n" + Summary;

// A deadly slime ahead of the player, the exit behind it.
const std::string SlimeAheadExitBehind = LevelText({"WWWWW", "WW WW", "WW WW", "WWMWW", "WW@WW", "WWWWW"},
                                                    {"aaaaa", "aasaa", "aasaa", "aaaaa", "aaaaa", "aaaaa"});

// One life: the attempt prompt answered, a walk into the slime, use to come
// back.
constexpr const char* LifeLost = "wait 600\npress Return\nhold Up 1200\nwait 300\npress Return\n";
// The attempt prompt answered and a walk back onto the exit.
constexpr const char* ExitReached = "wait 600\npress Return\nhold Down 1500\nwait 300\n";

TEST_F(LevelEndPrompt, TheLastLevelClosesTheGameOnlyWhileAttemptsAreLeft) {
    struct Case {
        int livesLost;
        bool exit;             // then the exit is reached
        const std::string* prompt;
        const char* lastAttempt;  // the last attempt prompt shown
    };
    const Case cases[] = {
        {0, true, &Closing, "Attempt 1"},
        {3, true, &Closing, "Attempt 4"},
        {4, true, &Summary, "Attempt 5"},  // the fifth life: attempts have run out
        {5, false, &OutOfLives, "Attempt 5"},
    };
    PlayRoot root("MaxLevel=1\n");
    root.level("LEVEL1", SlimeAheadExitBehind);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.livesLost << " lives lost");
        std::string script = NewGame;
        for (int life = 0; life < c.livesLost; ++life) script += LifeLost;
        if (c.exit) script += ExitReached;
        const auto result = root.play(machine(), script + "press Return\nwait 300\n");
        ASSERT_EQ(result.code, 0) << result.end();
        const auto attempts = result.with("prompt=\"Attempt ");
        ASSERT_FALSE(attempts.empty());
        EXPECT_EQ(QuotedField(attempts.back(), "prompt"), c.lastAttempt);
        const auto ended = result.with("prompt=\"" + *c.prompt + "\"");
        EXPECT_FALSE(ended.empty());
        EXPECT_TRUE(result.with("prompt=\"" + (*c.prompt == Closing ? Summary : Closing)).empty());
        EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    }
}

// The level time at every frame.
std::string LevelTime() { return " time=" + std::to_string(game.levelTime); }

TEST_F(LevelEndPrompt, TheSummaryCountsWholeMinutes) {
    struct Case {
        uint32_t waitMs;           // before walking to the exit
        long lowestMs, highestMs;  // the level time when the exit is reached (55 ms a tick)
        const char* time;
    };
    const Case cases[] = {
        {0, 0, 59999, "Time 0 min"},
        {57960, 59945, 59999, "Time 0 min"},  // the last tick before a minute
        {58000, 60000, 60054, "Time 1 min"},  // the first tick of the second minute
        {117960, 119945, 119999, "Time 1 min"},
        {118000, 120000, 120054, "Time 2 min"},
        {123000, 124946, 125054, "Time 2 min"},
    };
    PlayRoot root("MaxLevel=2\n");
    root.level("LEVEL1", ExitAhead);
    root.level("LEVEL2", ExitAhead);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const auto result = root.play(machine(),
                                      std::string(NewGame) + PastAttempt + "wait " + std::to_string(c.waitMs) +
                                          "\nhold Up 1500\nwait 300\n",
                                      0, LevelTime);
        ASSERT_EQ(result.code, 0) << result.end();
        const auto summary = result.with("prompt=\"Time ");
        ASSERT_FALSE(summary.empty());
        const long ms = TraceField(summary.front(), "time");
        EXPECT_GE(ms, c.lowestMs);
        EXPECT_LE(ms, c.highestMs);
        EXPECT_EQ(QuotedField(summary.front(), "prompt"), std::string(c.time) + "\\nKills 0/0");
    }
}

}  // namespace
}  // namespace zttest
