// Demos: the demo number and file names, the command buffer and its file,
// recordings made and played through whole games, and replays that end in
// the recording's own state however they are drawn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayRoot.h"
#include "game/DemoCommands.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "main/headless/DemoRunner.h"
#include "resources/LittleEndian.h"
#include "resources/ResourcesState.h"
#include "shell/Commands.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "startup/Messages.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

class DemoTest : public HeadlessTest {};

TEST_F(DemoTest, TheDemoNumberGoesRoundAndNamesItsFiles) {
    struct Case {
        int32_t maxDemo, quality;
        std::vector<std::string> levels;
        std::string commandFile;  // of the last demo
    };
    const std::vector<Case> cases = {
        {3, 0, {"/g/data\\DEMO1", "/g/data\\DEMO2", "/g/data\\DEMO3", "/g/data\\DEMO1"}, "/g/data\\rec1.cmd"},
        {0, 0, {"/g/data\\DEMO1", "/g/data\\DEMO1", "/g/data\\DEMO1"}, "/g/data\\rec1.cmd"},
        {-4, 0, {"/g/data\\DEMO1", "/g/data\\DEMO1"}, "/g/data\\rec1.cmd"},
        {3, 1, {"/g/data\\DEMO1-1", "/g/data\\DEMO2-1", "/g/data\\DEMO3-1"}, "/g/data\\rec3-1.cmd"},
    };
    for (const Case& c : cases) {
        ResetGameFlow();
        config.baseFolder = "/g/";
        config.maxDemo = c.maxDemo;
        config.quality = c.quality;
        std::vector<std::string> levels;
        for (size_t i = 0; i < c.levels.size(); ++i) levels.push_back(NextDemoLevelFileName());
        EXPECT_EQ(levels, c.levels) << c.maxDemo;
        EXPECT_EQ(game.levelNumber, demoNumber.number) << "the demo number is the level number";
        EXPECT_EQ(DemoCommandFileName(), c.commandFile);
    }
}

TEST_F(DemoTest, TheCommandBufferAndItsFile) {
    TempDir dir;
    const std::string file = dir.folder() + "rec9.cmd";
    {
        DemoCommands recording;
        for (int32_t i = 0; i < DemoCommandCount; ++i) ASSERT_EQ(recording.append(0x400u + static_cast<uint32_t>(i)), 0);
        EXPECT_NE(recording.append(7), 0) << "a full buffer refuses";
        recording.store(file);
    }
    const std::string bytes = ReadFile(file);
    ASSERT_EQ(bytes.size(), 65536u);
    EXPECT_EQ(GetU32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * 5), 0x405u) << "little-endian words in order";

    WriteFile(file, std::string("\x01\x02\x00\x00\x00\x00\x00\x80\x03", 9));  // two words and a part
    DemoCommands playback(file);
    EXPECT_EQ(playback.next(), 0x201u);
    EXPECT_EQ(playback.next(), DemoEndCommand);
    EXPECT_EQ(playback.next(), 3u) << "a short file's part word and zeros behind it";
    EXPECT_EQ(playback.next(), 0u);
    playback.position = DemoCommandCount;
    EXPECT_EQ(playback.next(), DemoEndCommand) << "past the last word the demo ends";
}

// A command file that cannot be opened fails the playback and takes its
// buffer with it.
TEST_F(DemoTest, ACommandFileThatCannotBeOpenedLeavesNoBufferBehind) {
    TempDir dir;
    const int32_t before = resources.liveBlocks;
    EXPECT_THROW(DemoCommands(dir.folder() + "missing.cmd"), GameError);
    EXPECT_EQ(resources.liveBlocks, before);
}

// The level's clean-up stores the recording it made, unless a failure was
// reported first: then the earlier recording stays.
TEST_F(DemoTest, ALevelEndStoresItsRecordingUnlessAFailureWasReported) {
    for (const bool failed : {false, true}) {
        ResetGameState();
        TempDir dir;
        config.userFolder = dir.folder();
        config.quality = 0;
        demoNumber.number = 1;
        std::filesystem::create_directory(dir.path() / "data");
        WriteFile(dir.path() / "data" / "rec1.cmd", "earlier");
        game.demoMode = DemoRecording;
        game.demo = std::make_unique<DemoCommands>();
        shell.failureReported = failed;
        FinishLevel();
        EXPECT_EQ(ReadFile(dir.path() / "data" / "rec1.cmd") == "earlier", failed) << failed;
    }
}

// A recording in which the mouse steered keeps the amounts of its steps
// after the words, behind a tag; one without them is the 65536 bytes it
// always was, and every file without the tag plays with amounts of 0.
TEST_F(DemoTest, MouseAmountsFollowTheWordsOnlyWhenTheMouseSteered) {
    TempDir dir;
    const std::string file = dir.folder() + "rec1.cmd";
    {
        DemoCommands keysOnly;
        keysOnly.append(cmd::Forward);
        keysOnly.append(DemoEndCommand);
        keysOnly.store(file);
    }
    EXPECT_EQ(ReadFile(file).size(), 65536u);
    {
        DemoCommands steered;
        steered.append(cmd::Forward);
        steered.append(cmd::MouseMovement | cmd::TurnLeft | cmd::ForwardAlt, {12, 130});
        steered.append(DemoEndCommand);
        steered.store(file);
    }
    const std::string bytes = ReadFile(file);
    ASSERT_EQ(bytes.size(), 65536u + 4 + 65536u);
    EXPECT_EQ(bytes.substr(65536, 4), "ZTMA");
    DemoCommands playback(file);
    EXPECT_EQ(playback.lastAmounts(), MouseAmounts{}) << "nothing read yet";
    EXPECT_EQ(playback.next(), cmd::Forward);
    EXPECT_EQ(playback.lastAmounts(), MouseAmounts{});
    EXPECT_EQ(playback.next(), cmd::MouseMovement | cmd::TurnLeft | cmd::ForwardAlt);
    EXPECT_EQ(playback.lastAmounts(), (MouseAmounts{12, 130}));
    EXPECT_EQ(playback.next(), DemoEndCommand);

    // Damaged amounts never turn or walk backwards or past the limits.
    std::string damaged = bytes;
    PutU16(reinterpret_cast<uint8_t*>(damaged.data()) + 65540 + 4, 0x8000);
    PutU16(reinterpret_cast<uint8_t*>(damaged.data()) + 65540 + 6, 0x7fff);
    WriteFile(file, damaged);
    DemoCommands clamped(file);
    clamped.next();
    clamped.next();
    EXPECT_EQ(clamped.lastAmounts(), (MouseAmounts{0, MouseWalkLimit}));

    // Another tag, or a file cut inside the amounts, is read as far as it goes.
    WriteFile(file, bytes.substr(0, 65536) + "ZTMB" + bytes.substr(65540));
    DemoCommands untagged(file);
    untagged.next();
    untagged.next();
    EXPECT_EQ(untagged.lastAmounts(), MouseAmounts{});
    WriteFile(file, bytes.substr(0, 65540 + 6));
    DemoCommands cut(file);
    cut.next();
    cut.next();
    EXPECT_EQ(cut.lastAmounts(), (MouseAmounts{12, 0}));
}

// The words of a stored command file.
std::vector<uint32_t> Words(const std::string& bytes) {
    std::vector<uint32_t> words;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) words.push_back(GetU32(reinterpret_cast<const uint8_t*>(bytes.data()) + at));
    return words;
}

const std::string TinyLevel = LevelText({"WWWWW", "W   W", "W   W", "W M W", "WWWWW"}, std::vector<std::string>(5, "aaaaa"));

// A demo's level number is the demo's own: reaching the way out must not
// go on to the level after it nor write the player's saved game.
TEST_F(DemoTest, ADemoThatReachesTheWayOutGoesBackToTheMenuWithoutSaving) {
    PlayRoot root("MaxDemo=1\nMaxLevel=3\n");
    root.level("DEMO1", LevelText({"WWWWW", "W @ W", "W   W", "W M W", "WWWWW"}, std::vector<std::string>(5, "aaaaa")));
    const std::string walk = "hold Up 1500\nwait 1000\npress Return\nwait 500\n";
    const auto recorded = root.play(machine(), std::string(StartRecording) + walk);
    EXPECT_FALSE(recorded.with("prompt=\"Time").empty()) << "the way out was reached";
    EXPECT_THAT(recorded.end(), HasSubstr("end scene=menu level=1"));
    EXPECT_FALSE(root.exists("SAVE/ZT.SAV"));
    ASSERT_TRUE(root.exists("data/rec1.cmd"));

    const auto played = root.play(machine(), "wait 5500\nwait 3000\npress Return\nwait 500\n");
    EXPECT_FALSE(played.with("prompt=\"Time").empty()) << "the replay reached the way out too";
    EXPECT_THAT(played.end(), HasSubstr("end scene=menu level=1"));
    EXPECT_FALSE(root.exists("SAVE/ZT.SAV"));
}

TEST_F(DemoTest, ARecordingEndedByEscapeAndEnterStoresItsWordsAndTheEndCommand) {
    PlayRoot root("MaxDemo=1\n");
    root.level("DEMO1", TinyLevel);
    const auto result =
        root.play(machine(), std::string(StartRecording) + "hold Up 600\nhold Left 300\nwait 500\npress Escape\nwait 200\npress Return\nwait 300\n");
    EXPECT_TRUE(result.with("prompt=\"Attempt").empty()) << "recordings ask for no attempt";
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    const long steps = TraceField(result.with("step=").back(), "step");
    const std::vector<uint32_t> words = Words(root.read("data/rec1.cmd"));
    ASSERT_EQ(words.size(), 16384u);
    const auto end = std::find(words.begin(), words.end(), DemoEndCommand);
    ASSERT_NE(end, words.end());
    EXPECT_EQ(end - words.begin(), steps) << "every step, the one that asked to leave too";
    EXPECT_NE(*(end - 1) & cmd::Exit, 0u) << "the last step asked to leave";
    EXPECT_TRUE(std::all_of(end + 1, words.end(), [](uint32_t w) { return w == 0; }));
    EXPECT_TRUE(std::any_of(words.begin(), end, [](uint32_t w) { return w & 0x400; })) << "the walk is in it";
}

// New game chosen with Shift held, or with Caps Lock on (pressed before
// in the menu, or held with Enter), records a demo; otherwise a game
// starts.
TEST_F(DemoTest, ShiftHeldOrCapsLockOnMakesNewGameARecording) {
    struct Case {
        const char* what;
        const char* choice;
        bool records;
    };
    const Case cases[] = {
        {"Shift held", "down Shift\npress Return\nwait 4000\nup Shift\n", true},
        {"Caps Lock on", "press CapsLock\nwait 300\npress Return\nwait 4000\n", true},
        {"Caps Lock held", "down CapsLock\npress Return\nwait 300\nup CapsLock\nwait 4000\n", true},
        {"Caps Lock on and off again", "press CapsLock\nwait 300\npress CapsLock\nwait 300\npress Return\nwait 4000\n",
         false},
        {"neither", "press Return\nwait 4000\n", false},
    };
    for (const Case& c : cases) {
        PlayRoot root("MaxDemo=1\n");
        root.level("DEMO1", TinyLevel);
        const auto result = root.play(machine(), std::string("wait 300\npress Return\nwait 300\n") + c.choice + "wait 300\n");
        ASSERT_EQ(result.code, 0) << c.what;
        EXPECT_THAT(result.end(), HasSubstr("end scene=game")) << c.what;
        EXPECT_EQ(result.with("prompt=\"Attempt").empty(), c.records) << c.what << ": recordings ask for no attempt";
    }
}

TEST_F(DemoTest, AFullRecordingEndsTheLevelWithoutAnEndCommand) {
    PlayRoot root("MaxDemo=1\n");
    root.level("DEMO1", TinyLevel);
    const auto result = root.play(machine(), std::string(StartRecording) + "wait 902000\n");
    EXPECT_THAT(result.end(), HasSubstr("end scene=menu"));
    // The 16385th step finds the buffer full and leaves the level before
    // its trace line.
    EXPECT_EQ(TraceField(result.with("step=").back(), "step"), 16384);
    const std::vector<uint32_t> words = Words(root.read("data/rec1.cmd"));
    EXPECT_EQ(std::count(words.begin(), words.end(), DemoEndCommand), 0);
}

TEST_F(DemoTest, TheTitlePlaysTheDemoAfterFiveSecondsUntilItEndsOrAKeyIsPressed) {
    PlayRoot root("MaxDemo=1\n");
    const auto watched = root.play(machine(), "wait 4800\n");
    EXPECT_TRUE(watched.with("step=").empty()) << "not before five seconds";
    const auto played = root.play(machine(), "wait 7000\n");
    EXPECT_FALSE(played.with("step=").empty());
    EXPECT_TRUE(played.with("prompt=\"Attempt").empty());
    EXPECT_THAT(played.end(), HasSubstr("end scene=game level=1"));
    EXPECT_THAT(root.play(machine(), "wait 7000\npress Up\nwait 300\n").end(), HasSubstr("end scene=menu"));
    // Five seconds, the demo's steps of 55 ms, and a second more: less than
    // the five seconds after which the title would start it again.
    const std::vector<uint32_t> words = Words(root.read("data/rec1.cmd"));
    const auto steps = std::find(words.begin(), words.end(), DemoEndCommand) - words.begin();
    const auto ended = root.play(machine(), "wait " + std::to_string(6000 + 55 * steps) + "\n");
    EXPECT_THAT(ended.end(), HasSubstr("end scene=title")) << "the demo's end command leads back to the title";
}

// Keys bound to no command, a mouse button and a controller button leave
// the title and a playing demo as well as the command keys do; the keys
// that act anywhere (a screenshot) do not.
TEST_F(DemoTest, AnyKeyOrButtonLeavesTheTitleAndADemo) {
    PlayRoot root("MaxDemo=1\n");
    for (const std::string key : {"Space", "X", "D", "MouseMiddle", "PadB"}) {
        EXPECT_THAT(root.play(machine(), "wait 300\npress " + key + "\nwait 300\n").end(), HasSubstr("end scene=menu"))
            << key << " on the title";
        EXPECT_THAT(root.play(machine(), "wait 7000\npress " + key + "\nwait 300\n").end(), HasSubstr("end scene=menu"))
            << key << " in a demo";
    }
    EXPECT_THAT(root.play(machine(), "wait 300\npress PrintScreen\nwait 300\n").end(), HasSubstr("end scene=title"))
        << "a screenshot of the title leaves it where it is";
}

// A recording session's own end state, and the replays of what it stored:
// drawn at every step or two steps in three skipped, at the smallest and
// the largest video mode, in both pixel formats.
void ExpectReplaysMatch(platform::HeadlessPlatform& machine, const PlayRoot& root, int32_t demo, uint64_t recorded) {
    for (const bool rgb555 : {false, true})
        for (const int32_t video : {0, 5})
            for (const bool everyStep : {false, true}) {
                machine.rgb555 = rgb555;
                machine.messageBoxes.clear();
                DemoRunOptions options;
                options.root = root.path();
                options.demo = demo;
                options.video = video;
                options.drawEveryStep = everyStep;
                const DemoRunResult result = RunDemo(machine, options);
                ASSERT_EQ(result.code, 0) << result.failure;
                EXPECT_EQ(result.hash, recorded) << "demo " << demo << " video " << video << " 555 " << rgb555
                                                 << " every step " << everyStep;
            }
}

uint64_t EndHash(const std::string& end) { return std::stoull(end.substr(end.find("hash=") + 5), nullptr, 16); }

TEST_F(DemoTest, ReplaysEndInTheRecordingsOwnState) {
    PlayRoot root("MaxDemo=2\n");
    root.level("DEMO1", root.read("data/LEVEL1.lv"));
    root.level("DEMO2", root.read("data/TEST.lv"));
    const std::string walk = "wait 300\nhold Up 1500\nhold Left 400\nhold Up 800\nhold Comma 500\nhold Right 200\nwait 400\n";
    const auto first = root.play(machine(), std::string(StartRecording) + walk);
    ASSERT_EQ(first.code, 0);
    ExpectReplaysMatch(machine(), root, 1, EndHash(first.end()));
    // The title's demo moves the number on, so this recording is demo 2.
    const auto second = root.play(machine(), "wait 5500\npress Up\nwait 300\ndown Shift\npress Return\nwait 4000\nup Shift\n" + walk);
    ASSERT_EQ(second.code, 0);
    EXPECT_THAT(second.end(), HasSubstr("level=2"));
    ExpectReplaysMatch(machine(), root, 2, EndHash(second.end()));
}

// Whatever steered the play (the mouse among the keys), the replay ends in
// the state the play ended in.
TEST_F(DemoTest, ARecordingSteeredByTheMouseReplaysToItsState) {
    PlayRoot root("MaxDemo=1\n");
    root.level("DEMO1", root.read("data/LEVEL1.lv"));
    const std::string walk = "mouse 200 0\nwait 100\ndown Up\nmouse -90 0\nwait 60\nmouse -90 0\nwait 60\n"
                             "mouse 33 0\nwait 300\nup Up\nmouse 0 -40\nwait 60\nmouse 0 -40\nwait 200\n"
                             "mouse 5 0\nwait 60\nmouse 5 0\nwait 400\n";
    const auto recorded = root.play(machine(), std::string(StartRecording) + walk);
    ASSERT_EQ(recorded.code, 0);
    EXPECT_EQ(root.read("data/rec1.cmd").size(), 65536u + 4 + 65536u) << "the amounts are stored";
    const auto steps = recorded.with("step=");
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(TraceField(steps.front(), "heading"), TraceField(steps.back(), "heading")) << "the mouse turned";
    ExpectReplaysMatch(machine(), root, 1, EndHash(recorded.end()));
}

// Escape asked to leave and the player stayed: the step that asked is in
// the recording, so the replay keeps step with the play after it.
TEST_F(DemoTest, ARecordingWithADeclinedExitReplaysStepForStep) {
    PlayRoot root("MaxDemo=1\n");
    root.level("DEMO1", root.read("data/LEVEL1.lv"));
    const std::string walk = "hold Up 800\npress Escape\nwait 200\npress Control\nwait 300\n"
                             "hold Up 600\nhold Left 300\nhold Up 900\nwait 400\n";
    const auto recorded = root.play(machine(), std::string(StartRecording) + walk);
    ASSERT_EQ(recorded.code, 0);
    EXPECT_FALSE(recorded.with("prompt=\"EXIT?").empty()) << "the exit was asked";
    EXPECT_THAT(recorded.end(), HasSubstr("end scene=game"));
    ExpectReplaysMatch(machine(), root, 1, EndHash(recorded.end()));
}

// A replay presses no key, so it ends where a prompt would wait for one
// (the game would take that key as the end of the demo): at the summary of
// a demo that reaches the way out. The exit key in a recorded word asks
// nothing in a replay: a damaged file with every bit set in one word
// (found by fuzzing; it once stalled at "EXIT?") plays to its end command.
TEST_F(DemoTest, AReplayEndsAtAPromptAndTheExitKeyAsksNone) {
    struct Case {
        const char* what;
        std::string level;
        std::string commands;
        bool endsAtPrompt;
        uint32_t steps;  // when it plays to its end command
    };
    std::string walkOut;
    for (int i = 0; i < 40; ++i) walkOut += std::string("\x00\x04\x00\x00", 4);
    walkOut += std::string(200 * 4, '\0') + std::string("\x00\x00\x00\x80", 4);
    const Case cases[] = {
        {"the way out", LevelText({"WWWWW", "W @ W", "W   W", "W M W", "WWWWW"}, std::vector<std::string>(5, "aaaaa")),
         walkOut, true, 0},
        {"every bit in one word", DoorAndImpLevel(), ReadFile(std::string(ZT_FIXTURES) + "/demo/stalls-at-a-prompt.cmd"),
         false, 216},
    };
    for (const Case& c : cases) {
        PlayRoot root("MaxDemo=1\n");
        root.addResources(ArenaArt());
        root.level("DEMO1", c.level);
        WriteFile(std::filesystem::path(root.path()) / "data" / "rec1.cmd", c.commands);
        DemoRunOptions options;
        options.root = root.path();
        options.video = 0;
        const DemoRunResult result = RunDemo(machine(), options);
        ASSERT_EQ(result.code, 0) << c.what << result.failure;
        if (c.endsAtPrompt)
            EXPECT_LT(result.steps, 240u) << c.what << ": ended before the file's end command";
        else
            EXPECT_EQ(result.steps, c.steps) << c.what;
    }
}

// The game's own demos: their scripts played again record exactly the
// command files the data was made with, and every replay, drawn or not, at
// either screen size and pixel format, ends where the recording ended.
TEST_F(DemoTest, TheDefaultDemosAreTheirScriptsAndReplayToTheirRecordedEnd) {
    PlayRoot root("MaxDemo=2\nVideo=0\n");
    for (int32_t demo : {1, 2}) {
        const std::string name = "rec" + std::to_string(demo) + ".cmd";
        const auto session = root.play(machine(), ReadFile(std::string(ZT_LEVEL_SOURCES) + "/../demos/demo" + std::to_string(demo) + ".play"));
        ASSERT_EQ(session.code, 0);
        EXPECT_THAT(session.end(), HasSubstr("end scene=game level=" + std::to_string(demo)));
        EXPECT_TRUE(root.read("data/" + name) == ReadFile(std::string(ZT_GAME_ROOT) + "/data/" + name)) << name;
        ExpectReplaysMatch(machine(), root, demo, EndHash(session.end()));
    }
}

TEST_F(DemoTest, MonstersInViewActTheSameWhateverIsDrawn) {
    PlayRoot root("MaxDemo=1\n");
    root.addResources(ArenaArt());
    root.level("DEMO1", LevelText({"WWWWWWW", "W     W", "W  m  W", "W     W", "W     W", "W  g  W", "W  M  W", "WWWWWWW"},
                                  std::vector<std::string>(8, "aaaaaaa"), std::string(WeaponRecords) + ArenaRecords));
    const auto recorded = root.play(machine(), std::string(StartRecording) +
                                                   "hold Up 700\nwait 1500\nhold Control 150\nwait 1200\nhold Control 150\nwait 800\n");
    ASSERT_EQ(recorded.code, 0);
    EXPECT_FALSE(recorded.with("clones=1").empty()) << "shots flew while the imp was in view";
    for (const int32_t video : {0, 5})
        for (const bool everyStep : {false, true}) {
            DemoRunOptions options;
            options.root = root.path();
            options.demo = 1;
            options.video = video;
            options.drawEveryStep = everyStep;
            const DemoRunResult result = RunDemo(machine(), options);
            EXPECT_EQ(result.hash, EndHash(recorded.end())) << "video " << video << " every step " << everyStep;
        }
}

}  // namespace
}  // namespace zttest
