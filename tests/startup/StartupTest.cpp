/*
 * RaiseError is part of RunGame, which these cases drive end to end on a headless machine.
 * GameFolder writes the settings file, and Script calls a lambda on each numbered pass of the game
 * loop. The machine records message boxes, window titles, flips, the cursor, the display size and
 * calls to the running copy. Each case checks RunGame's status: 0 for a normal end, a missing
 * install or a second copy, and 1 after a failure. It also checks the folders made, the log and
 * the settings file left behind, while the globals config, shell and input carry what the start
 * read.
 */
#include "startup/Startup.h"

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/Keys.h"
#include "shell/Application.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "support/FileOpens.h"
#include "support/ScriptedGame.h"

namespace {

using zttest::CountingScene;
using zttest::GameFolder;
using zttest::Script;

// Install=12 counts as installed, whereas 11 does not. The lines end in CRLF, and the write-back
// checks compare the file to this text byte for byte.
constexpr const char* Installed = "[Zt]\r\nInstall=12\r\nVideo=0\r\nWin=6\r\n";

class StartupTest : public zttest::HeadlessTest {
protected:
    // The player's part: show a counting scene, let it run some frames,
    // then press F12.
    void playThenQuit(int frames = 3) {
        // On the first pass a CountingScene is made on the shell's application; once it has
        // counted the given number of frames, F12 is tapped.
        Script(machine(), [this, frames](int pass) {
            if (pass == 1) new CountingScene(*shell.application);
            if (CountingScene::frames == frames) machine().tap(vk::F12);
        });
    }
    // True when the named entry under the game folder is a directory.
    bool folderMade(const char* name, const GameFolder& game) const {
        return std::filesystem::is_directory(game.folder() / name);
    }
};

// Both a blank file and Install=11 end at an information box with no owner, before any folder or
// window is made.
TEST_F(StartupTest, NotInstalledShowsTheSetupHintAndMakesNothing) {
    for (const char* settings : {"", "[Zt]\nInstall=11\n"}) {
        machine().messageBoxes.clear();
        GameFolder game(machine(), settings);
        EXPECT_EQ(RunGame(), 0);
        ASSERT_EQ(machine().messageBoxes.size(), 1u);
        EXPECT_EQ(machine().messageBoxes[0].text, "Run Setup for select video mode");
        EXPECT_EQ(machine().messageBoxes[0].caption, "Information");
        EXPECT_EQ(machine().messageBoxes[0].owner, 0u);
        EXPECT_FALSE(folderMade("BMP", game));
        EXPECT_FALSE(folderMade("ERROR", game));
        EXPECT_TRUE(machine().windowTitles.empty());
    }
}

// A folder standing where the settings file should be reads as no install, not as a failure.
TEST_F(StartupTest, SettingsFileThatIsAFolderMeansNotInstalled) {
    GameFolder game(machine(), "");
    std::filesystem::create_directory(game.folder() / "data" / "Zt.ini");
    EXPECT_EQ(RunGame(), 0);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].caption, "Information");
}

// With another game window present, the start prints one line on stderr and brings that window
// forward once. It stops before any box, window or folder.
TEST_F(StartupTest, SecondCopySaysSoOnOneLineAndCallsTheRunningOneForward) {
    GameFolder game(machine(), Installed);
    machine().otherGameWindow = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Zt: the game is already running; its window is brought to the front.\n");
    EXPECT_EQ(machine().forwardCalls, 1);
    EXPECT_TRUE(machine().messageBoxes.empty());
    EXPECT_TRUE(machine().windowTitles.empty());
    EXPECT_FALSE(folderMade("BMP", game));
}

// F12 ends with status 0 after the scene is destroyed while the display still exists. The window
// title appears once, at least three frames are flipped, and all four folders exist afterwards.
TEST_F(StartupTest, F12EndsTheGameAfterTheSceneIsCleanedUp) {
    GameFolder game(machine(), Installed);
    playThenQuit();
    EXPECT_EQ(RunGame(), 0);
    EXPECT_TRUE(CountingScene::destroyed);
    EXPECT_TRUE(CountingScene::displayLiveAtDestruction);
    EXPECT_EQ(shell.currentScene, nullptr);
    EXPECT_TRUE(machine().messageBoxes.empty());
    EXPECT_EQ(machine().windowTitles, std::vector<std::string>{"Grimveil"});
    EXPECT_GE(machine().flips, 3);
    EXPECT_GE(machine().cursorCounter(), 0);  // visible again on the desktop
    EXPECT_EQ(machine().cursorX(), 159);       // at the centre of 320 x 200
    EXPECT_EQ(machine().cursorY(), 99);
    for (const char* name : {"BMP", "TEST", "ERROR", "SAVE"}) EXPECT_TRUE(folderMade(name, game)) << name;
    EXPECT_EQ(game.settings(), Installed);  // "Win" written back unchanged
}

// config.programFolder is lower-cased and ends in '/'. The settings path appends "data\\Zt.ini" to
// it, and the other paths append "\\BMP\\ZT-" and the like after that slash.
TEST_F(StartupTest, FoldersAndPathsComeFromTheLowerCasedProgramFolder) {
    GameFolder game(machine(), Installed);
    playThenQuit(1);
    RunGame();
    const std::string folder = config.programFolder;
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder.find("Games"), std::string::npos);
    EXPECT_NE(folder.find("games"), std::string::npos);
    EXPECT_EQ(config.settingsPath, folder + "data\\Zt.ini");
    EXPECT_EQ(config.baseFolder, folder);
    EXPECT_EQ(config.screenshotPrefix, folder + "\\BMP\\ZT-");
    EXPECT_EQ(config.errorLogPath, folder + "\\ERROR\\ERROR.TXT");
    EXPECT_EQ(config.testReportPath, folder + "\\TEST\\TEST.TXT");
    EXPECT_EQ(config.savePrefix, folder + "\\SAVE\\ZT");
}

TEST_F(StartupTest, VideoSettingChoosesTheDisplayMode) {
    struct Case {
        const char* video;
        int width, height;
    };
    // The display is the mode's size divided by its scale. 13 is 640 x 480 at scale 2, giving 320
    // x 240, and 15 is 1024 x 768 at scale 2, giving 512 x 384. 9 falls back to 320 x 240.
    for (const Case& c : {Case{"13", 320, 240}, Case{"15", 512, 384}, Case{"9", 320, 240}, Case{"3", 640, 480}}) {
        // The globals keep the previous run's state, so each case resets them before RunGame.
        zttest::ResetGameState();
        GameFolder game(machine(), std::string("[Zt]\nInstall=12\nVideo=") + c.video + "\n");
        playThenQuit(1);
        EXPECT_EQ(RunGame(), 0);
        EXPECT_EQ(machine().width(), c.width) << c.video;
        EXPECT_EQ(machine().height(), c.height) << c.video;
    }
}

// RaiseError appends the text once, and the start appends it again before showing it in an
// "Exception !" box owned by the game window. The cursor is shown again afterwards.
TEST_F(StartupTest, RaisedFailureIsLoggedTwiceAndShown) {
    GameFolder game(machine(), Installed);
    Script(machine(), [](int pass) {
        if (pass == 2) RaiseError(MessageText(14), "LEVEL3");
    });
    EXPECT_EQ(RunGame(), 1);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].text, "\nFile open error LEVEL3");
    EXPECT_EQ(machine().messageBoxes[0].caption, "Exception !");
    EXPECT_EQ(machine().messageBoxes[0].owner, shell.window);
    EXPECT_NE(machine().messageBoxes[0].owner, 0u);
    EXPECT_EQ(game.log(), "\n\nFile open error LEVEL3\n\nFile open error LEVEL3");
    EXPECT_GE(machine().cursorCounter(), 0);
}

// The parameter is a lambda that throws; each value runs the same case.
class UnknownFailureTest : public StartupTest, public ::testing::WithParamInterface<std::function<void()>> {};

// Running out of memory among them: never an abort.
TEST_P(UnknownFailureTest, OtherFailuresAreUnknownErrors) {
    // Any exception other than GameError, bad_alloc included, ends with status 1. It shows an
    // "Error !" box saying "Unknown error!" and logs that text once.
    GameFolder game(machine(), Installed);
    Script(machine(), [](int pass) {
        if (pass == 2) GetParam()();
    });
    EXPECT_EQ(RunGame(), 1);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].text, "Unknown error!");
    EXPECT_EQ(machine().messageBoxes[0].caption, "Error !");
    EXPECT_EQ(game.log(), "\nUnknown error!");
}

INSTANTIATE_TEST_SUITE_P(RuntimeErrorAndOutOfMemory, UnknownFailureTest,
                         ::testing::Values([] { throw std::runtime_error("anything"); },
                                           [] { throw std::bad_alloc(); }));

// With refuseModes set the mode switch fails, and its text appears in an "Exception !" box with
// status 1.
TEST_F(StartupTest, RefusedModeEndsWithItsText) {
    GameFolder game(machine(), Installed);
    machine().refuseModes = true;
    EXPECT_EQ(RunGame(), 1);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].text, "Video mode not supported");
    EXPECT_EQ(machine().messageBoxes[0].caption, "Exception !");
    EXPECT_EQ(game.log(), "\nVideo mode not supported");  // thrown directly: logged once
}

// Files placed where the four folders belong keep them from being made. The game still runs on to
// the raised failure and shows it.
TEST_F(StartupTest, UnwritableFoldersDoNotStopTheGame) {
    GameFolder game(machine(), Installed);
    for (const char* name : {"BMP", "TEST", "ERROR", "SAVE"}) zttest::WriteFile(game.folder() / name, "not a folder");
    Script(machine(), [](int pass) {
        if (pass == 2) RaiseError("%s", "\nbroken");
    });
    EXPECT_EQ(RunGame(), 1);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].text, "\nbroken");
}

// After the failure box nothing more is written: neither the view size nor
// anything else the clean-up would have stored.
TEST_F(StartupTest, AReportedFailureLeavesTheSettingsFileAsItWas) {
    // The view size changed on pass 1 is not stored, and failureReported is left set after the
    // box.
    GameFolder game(machine(), Installed);
    Script(machine(), [](int pass) {
        if (pass == 1) config.viewSize = 20;
        if (pass == 2) RaiseError("%s", "\nbroken");
    });
    EXPECT_EQ(RunGame(), 1);
    EXPECT_TRUE(shell.failureReported);
    EXPECT_EQ(game.settings(), Installed);
}

// The start reads the settings file once, however many keys it takes from
// it: a megabyte of blank lines before the last keys is gone over once.
TEST_F(StartupTest, TheStartReadsTheSettingsFileOnce) {
    // A megabyte of blank lines separates the [Zt] keys from the last ones. FileOpens counts opens
    // of files in the data folder, and a single open of Zt.ini still yields both MouseSpeed and
    // the Forward binding.
    GameFolder game(machine(), Installed + std::string(1 << 20, '\n') + "MouseSpeed=35\n[Keys]\nForward=Q\n");
    machine().refuseWindow = true;  // the start ends before the view size is written back
    zttest::FileOpens opens(game.folder() / "data");
    EXPECT_EQ(RunGame(), 1);
    EXPECT_EQ(opens.count("Zt.ini"), 1);
    EXPECT_EQ(config.mouseSpeed, 35);
    EXPECT_EQ(input.bindings[Bound::Forward], std::vector<int>{'Q'});
}

// A refused window ends with status 1 and leaves the settings file untouched.
TEST_F(StartupTest, AWindowThatCannotBeMadeEndsWithStatusOne) {
    GameFolder game(machine(), Installed);
    machine().refuseWindow = true;
    EXPECT_EQ(RunGame(), 1);
    EXPECT_EQ(game.settings(), Installed);
}

}  // namespace
