/*
 * Drives the headless program's play, replay and timedemo commands as separate processes on a
 * temporary folder that links the generated game data and has its own settings file. Play writes
 * the script to script.txt in the root and runs it with the given options and an optional shell
 * prefix, while Run passes any other command; both fold stderr into the captured output. The tests
 * check that one script always gives the same output, that exit codes tell a finished run (0), a
 * failure the game raised (1) and a bad script or argument (2) apart, and that failed writes leave
 * the earlier save and settings in place. They also check that drawing extra frames with --fps
 * changes nothing but the pictures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/FixtureRoot.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// zt-headless play as a program, on a program folder that links the
// generated data and has its own settings.
class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        LinkGeneratedData(root.path(), ZT_GAME_ROOT);
        settings("[Zt]\nInstall=12\nQuality=0\nMaxLevel=1\n");
    }
    // The whole data/Zt.ini is replaced, so each test can set its own settings after SetUp.
    void settings(const std::string& text) const { WriteFile(root.path() / "data" / "Zt.ini", text); }

    ProgramRun Run(const std::string& arguments) const {
        return RunProgram(std::string(ZT_HEADLESS) + " " + arguments + " --root '" + root.path().string() + "' 2>&1");
    }

    // `shell` comes before the command in the shell that runs it.
    ProgramRun Play(const std::string& script, const std::string& options = "--trace",
                    const std::string& shell = "") const {
        WriteFile(root.path() / "script.txt", script);
        // exec replaces the shell with the program, so limits set in the shell prefix apply to it
        // and the exit code is the program's own.
        return RunProgram(shell + "exec " + ZT_HEADLESS + " play --root '" + root.path().string() + "' --script '" +
                          (root.path() / "script.txt").string() + "' " + options + " 2>&1");
    }

    TempDir root;
};

// Three Return presses with waits lead into level 1 (the end line then reads scene=game level=1),
// and the walk and turn give the trace some movement.
constexpr const char* IntoTheLevel = "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\n"
                                     "hold Up 800\nhold Left 300\nwait 300\n";

TEST_F(PlayCommandTest, TheSameScriptGivesTheSameOutput) {
    // Both runs use the same video mode and options, so any difference in their output comes from
    // the game itself.
    const ProgramRun first = Play(IntoTheLevel, "--trace --video 0");
    const ProgramRun second = Play(IntoTheLevel, "--trace --video 0");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.output, second.output);
    EXPECT_THAT(first.output, StartsWith("step=1 level=1 "));
    EXPECT_THAT(first.output, HasSubstr("\nend scene=game level=1 steps="));
}

TEST_F(PlayCommandTest, ScriptsThatCannotRunStopBeforeTheGameNamingTheirLine) {
    // Every script has a line the script reader rejects (an unknown command or key, a wait that is
    // not a number, a command missing its argument); the comment and the blank line are accepted.
    for (const char* script : {"jump 3\n", "wait 100\npress Nowhere\n", "# a comment\n\nwait soon\n", "hold Up\n",
                               "down\n", "shot\n"}) {
        const ProgramRun run = Play(script);
        EXPECT_EQ(run.exitCode, 2) << script;
        EXPECT_THAT(run.output, HasSubstr("script line ")) << script;
        // No SAVE folder shows the script was checked before the game started.
        EXPECT_FALSE(std::filesystem::exists(root.path() / "SAVE")) << "the game did not start";
    }
}

TEST_F(PlayCommandTest, FailuresTheGameRaisesArePrintedWithExitCodeOne) {
    // Install=11 makes the game raise its setup message and stop with exit code 1.
    settings("[Zt]\nInstall=11\n");
    ProgramRun run = Play("wait 100\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "Run Setup for select video mode\n");

    settings("[Zt]\nInstall=12\nQuality=0\n");
    // Without LEVEL1.lv, entering the level fails when the file is opened.
    std::filesystem::remove(root.path() / "data" / "LEVEL1.lv");
    run = Play(IntoTheLevel);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("File open error"));
}

TEST_F(PlayCommandTest, TheGameEndingFirstEndsTheRun) {
    // The menu's last item ends the program.
    const ProgramRun run = Play("wait 300\npress Return\nwait 100\npress Up\npress Return\nwait 500\npress Return\n", "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, StartsWith("end scene=none level=0 steps=0 hash="));
}

// A game that reaches a save (the exit of level 1) with a larger view, so
// that both the save and the settings are written, run with no room to
// write files: the save fails, and the earlier save and settings stay as
// they were, with no new file left beside them. With room, both change.
TEST_F(PlayCommandTest, WritesThatFailLeaveTheEarlierSaveAndSettingsAsTheyWere) {
    const std::string script = "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\nwait 100\n"
                               "press Add\nhold Up 1500\nwait 300\npress Return\nwait 600\npress F12\n";
    const std::string earlierSave(140, '\x05');  // a whole save record
    const std::string earlierSettings = "[Zt]\r\nInstall=12\r\nQuality=0\r\nMaxLevel=2\r\nWin=20\r\n; kept\r\n";
    struct Case {
        const char* shell;
        bool written;
    };
    // ulimit -f 0 makes every write that would grow a file fail, and trap '' XFSZ ignores the
    // signal that would otherwise kill the program, so it sees the write error; the second case
    // runs with no limit.
    for (const Case& c : {Case{"trap '' XFSZ; ulimit -f 0; ", false}, Case{"", true}}) {
        SCOPED_TRACE(c.shell);
        std::filesystem::create_directories(root.path() / "SAVE");
        WriteFile(root.path() / "SAVE" / "ZT.SAV", earlierSave);
        settings(earlierSettings);
        WriteFile(root.path() / "data" / "LEVEL1.lv", LevelText({"WWWWW", "WW@WW", "WW WW", "WWMWW", "WWWWW"},
                                                                {"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"}));
        const ProgramRun run = Play(script, "", c.shell);
        const std::string save = ReadFile(root.path() / "SAVE" / "ZT.SAV");
        const std::string kept = ReadFile(root.path() / "data" / "Zt.ini");
        if (c.written) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            // The first four bytes read as the little-endian number 2 once level 2 is saved.
            EXPECT_EQ(save.substr(0, 4), std::string("\x02\0\0\0", 4)) << "level 2 saved";
            // Win was 20 in the earlier settings; the larger view writes 21.
            EXPECT_THAT(kept, HasSubstr("Win=21\r\n"));
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, HasSubstr("File write error"));
            EXPECT_EQ(save, earlierSave);
            EXPECT_EQ(kept, earlierSettings);
        }
        // In both cases no file with ".new-" in its name may be left in either folder.
        for (const char* folder : {"SAVE", "data"})
            for (const auto& entry : std::filesystem::directory_iterator(root.path() / folder))
                EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
    }
}

TEST_F(PlayCommandTest, TheDefaultDemoReplaysToItsEndTheSameWayEveryTime) {
    settings("[Zt]\nInstall=12\nQuality=0\nMaxDemo=1\n");
    const ProgramRun first = Run("replay --demo 1 --video 0");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.output, ::testing::MatchesRegex("steps=[0-9]+ hash=[0-9a-f]{16}\n"));
    EXPECT_EQ(Run("replay --demo 1 --video 5").output, first.output);
    const ProgramRun timing = Run("timedemo --demo 1 --video 3 --pixel-format 555");
    EXPECT_EQ(timing.exitCode, 0);
    // "steps=" is 6 characters, so "steps=812 hash=…" gives "812", which timedemo must report as
    // its frame count.
    const std::string steps = first.output.substr(6, first.output.find(' ') - 6);
    EXPECT_THAT(timing.output, ::testing::MatchesRegex("frames=" + steps + " seconds=[0-9]+\\.[0-9]{3} fps=[0-9]+\\.[0-9]\n"));
}

// --fps draws frames between the logic steps on the virtual clock: the
// trace and the end line stay as they were, shots 14 ms apart during a walk
// show it between the steps, and timedemo counts every frame drawn.
TEST_F(PlayCommandTest, FramesBetweenStepsChangeNothingButThePictures) {
    const ProgramRun once = Play(IntoTheLevel, "--trace --video 0");
    EXPECT_EQ(Play(IntoTheLevel, "--trace --video 0 --fps 144").output, once.output);

    std::string script = "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\ndown Up\nwait 400\n";
    for (int shot = 0; shot < 4; ++shot)
        script += "shot " + (root.path() / ("walk" + std::to_string(shot) + ".bmp")).string() + "\nwait 14\n";
    ASSERT_EQ(Play(script + "up Up\n", "--video 0 --fps 72").exitCode, 0);
    std::set<std::string> pictures;
    for (int shot = 0; shot < 4; ++shot) pictures.insert(ReadFile(root.path() / ("walk" + std::to_string(shot) + ".bmp")));
    EXPECT_EQ(pictures.size(), 4u) << "every shot shows the walk further on";

    settings("[Zt]\nInstall=12\nQuality=0\nMaxDemo=1\n");
    const std::string replay = Run("replay --demo 1 --video 0").output;
    EXPECT_EQ(Run("replay --demo 1 --video 0 --fps 60").output, replay);
    const ProgramRun timing = Run("timedemo --demo 1 --video 0 --fps 60");
    ASSERT_EQ(timing.exitCode, 0) << timing.output;
    const long steps = std::stol(replay.substr(6));
    const long frames = std::stol(timing.output.substr(7));
    // Steps are 55 ms, so at 60 fps 1000 steps give 1000 * 55 * 60 / 1000 = 3300 frames, with 165
    // (a twentieth) allowed either way.
    EXPECT_NEAR(frames, steps * 55 * 60 / 1000, steps * 55 * 60 / 1000 / 20) << timing.output;
    // A negative value, one that is not a number and a missing one are all refused with the usage
    // text.
    for (const char* arguments : {"timedemo --demo 1 --fps -1", "replay --demo 1 --fps x", "replay --demo 1 --fps"}) {
        const ProgramRun bad = Run(arguments);
        EXPECT_EQ(bad.exitCode, 2) << arguments;
        EXPECT_THAT(bad.output, HasSubstr("[--fps N]")) << arguments;
    }
    EXPECT_EQ(Play(IntoTheLevel, "--fps -5").exitCode, 2);
}

TEST_F(PlayCommandTest, DemoCommandsReportMissingFilesAndBadOptions) {
    // No command file exists for demo 3, so opening it fails and the program exits 1.
    ProgramRun run = Run("replay --demo 3");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("File open error"));
    for (const char* arguments : {"replay --demo 0", "replay --demo x", "replay", "timedemo --demo 1 --pixel-format 444",
                                  "replay --demo 1 --pixel-format 555"}) {
        // These run without --root; every one is refused as a wrong argument with exit code 2.
        run = RunProgram(std::string(ZT_HEADLESS) + " " + arguments + " 2>&1");
        EXPECT_EQ(run.exitCode, 2) << arguments;
    }
}

}  // namespace
}  // namespace zttest
