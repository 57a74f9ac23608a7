/*
 * Runs the whole game headless against a scripted machine to test the shell's application loop:
 * brightness stepping, the status display toggle, full-screen switching, focus loss, presenting
 * frames, shutdown paths, view size and screenshots. Each test first sets up a game folder with a
 * settings file. A Script callback then runs once per pass, tapping keys or posting window
 * messages, and RunGame returns the exit code. Results are read back from the shell state, the
 * machine's counters and the settings file written at the end.
 */
#include "shell/Application.h"

#include "objects/StatusReport.h"
#include "platform/Keys.h"
#include "shell/FrameFigures.h"
#include "shell/FrameHeader.h"
#include "shell/Input.h"
#include "shell/Scene.h"
#include "startup/Messages.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "startup/Startup.h"
#include "support/ScriptedGame.h"

namespace {

using zttest::CountingScene;
using zttest::GameFolder;
using zttest::Script;

class ApplicationTest : public zttest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Video=1 gives the 320x240 mode that the screenshot test relies on.
        game = std::make_unique<GameFolder>(machine(), "[Zt]\nInstall=12\nVideo=1\n");
    }
    // Runs the game: the counting scene from the first pass, then the
    // script, then F12 once the script returns true.
    int run(std::function<bool(int pass)> step) {
        // The script installs a CountingScene on pass 1; once step returns true, F12 is tapped and
        // quitting stops any later pass from calling step or tapping again.
        Script(machine(), [this, step](int pass) {
            if (pass == 1) new CountingScene(*shell.application);
            if (!quitting && step(pass)) {
                quitting = true;
                machine().tap(vk::F12);
            }
        });
        // The result is the game's exit code, which the tests compare with 0 or 1.
        return RunGame();
    }
    std::unique_ptr<GameFolder> game;
    bool quitting = false;
};

TEST_F(ApplicationTest, F11StepsTheBrightnessThroughEightLevels) {
    std::vector<int> levels;
    run([&](int pass) {
        if (pass == 1) shell.basePalette[0] = 40;  // after the title took the level palette
        if (pass > 1) levels.push_back(shell.brightness);
        if (pass > 9) return true;
        machine().tap(vk::F11);
        return false;
    });
    // Brightness starts at 4, and each F11 adds one with 8 wrapping to 1; the first entry is read
    // on pass 2 after one tap, so it is already 5.
    EXPECT_EQ(levels, (std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4, 5}));
    // Worked: 40 * 5 / 4 = 50 on the palette's scale, stored times four in the colour table.
    EXPECT_EQ(FrameHeader.colourTable[2], 50 * 4);  // red 40 at level 5
    // The screen shows the level, and the settings keep it for the next run.
    EXPECT_EQ(machine().brightness(), 5);
    // Win=6 is written along with Brightness because the game also stores the view size when it
    // ends.
    EXPECT_EQ(game->settings(), "[Zt]\nInstall=12\nVideo=1\nWin=6\nBrightness=5\n");
}

TEST_F(ApplicationTest, TheGameStartsAtTheStoredBrightness) {
    game = std::make_unique<GameFolder>(machine(), "[Zt]\nInstall=12\nVideo=1\nWin=6\nBrightness=2\n");
    int shown = 0;
    run([&](int pass) {
        shown = machine().brightness();
        return pass == 2;
    });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shell.brightness, 2);
    EXPECT_EQ(game->settings(), "[Zt]\nInstall=12\nVideo=1\nWin=6\nBrightness=2\n");  // unchanged, unwritten
}

TEST_F(ApplicationTest, BackspaceTogglesTheStatusDisplay) {
    std::vector<int> flags;
    run([&](int pass) {
        flags.push_back(shell.hudVisible);
        if (pass < 3) machine().tap(vk::Backspace);
        return pass == 3;
    });
    // Pass 1 records the flag before any tap, so it starts at 1 and flips on each Backspace.
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 1}));
}

TEST_F(ApplicationTest, SystemKeysDoNothing) {
    int framesBefore = 0;
    run([&](int pass) {
        if (pass == 2) {
            framesBefore = CountingScene::frames;
            // Alt alone, F10 and Alt+Space are all tapped here; the checks below cover only
            // frames, message boxes and brightness.
            machine().tap(vk::LeftAlt);
            machine().tap(vk::F10);
            machine().press(vk::LeftAlt);
            machine().tap(vk::Space);
            machine().release(vk::LeftAlt);
        }
        return pass == 6;
    });
    EXPECT_GT(CountingScene::frames, framesBefore);  // frames went on
    EXPECT_TRUE(machine().messageBoxes.empty());
    EXPECT_EQ(shell.brightness, 4);
}

// The switch key (F10, a system key; or the player's own) takes the game
// between a window and the whole screen at any time; nothing else does.
TEST_F(ApplicationTest, TheSwitchKeyTogglesTheWholeScreen) {
    run([&](int pass) {
        if (pass == 2) machine().tap(vk::F10);
        if (pass == 3) {
            machine().tap(vk::F11);
            machine().tap(vk::F9);
        }
        if (pass == 4) {
            input.bindings[Bound::FullScreen] = {vk::F9, vk::PadBack};
            machine().tap(vk::F9);
            machine().tap(vk::F10);
            machine().tap(vk::PadBack);
        }
        return pass == 6;
    });
    // Once the binding is replaced by F9 and PadBack, F10 no longer switches and F9 does: one
    // toggle on pass 2 and two on pass 4 make three, while the F9 on pass 3 came before the
    // binding.
    EXPECT_EQ(machine().fullScreenToggles, 3);
}

TEST_F(ApplicationTest, LosingTheFocusFreezesFrames) {
    int framesAtLoss = -1;
    int framesWhileAway = -1;
    run([&](int pass) {
        if (pass == 3) {
            framesAtLoss = CountingScene::frames;
            // The script keeps being called while frames are frozen, so the frame count read at
            // pass 100 must equal the count at the loss.
            machine().postMessage(platform::Message{shell.window, platform::MsgKillFocus, 0, 0});
        }
        if (pass == 100) {
            framesWhileAway = CountingScene::frames;
            machine().postMessage(platform::Message{shell.window, platform::MsgSetFocus, 0, 0});
        }
        return pass == 105;
    });
    EXPECT_EQ(framesWhileAway, framesAtLoss);
    EXPECT_GT(CountingScene::frames, framesWhileAway);
}

TEST_F(ApplicationTest, PresentKeepsItsAverageAndFlipsDrawnFrames) {
    run([&](int pass) { return pass == 4; });
    EXPECT_EQ(FrameFigures.present, 0u);  // the headless flip takes no time
    EXPECT_GE(machine().flips, 3);
}

TEST_F(ApplicationTest, ClosingTheWindowFromOutsideEndsTheGameAfterTheSceneIsCleanedUp) {
    run([this](int pass) {
        if (pass == 2) machine().postMessage(platform::Message{shell.window, platform::MsgClose, 0, 0});
        // Step never returns true, so only the posted close can end the game.
        return false;
    });
    EXPECT_EQ(machine().window(), 0u);
    EXPECT_TRUE(CountingScene::destroyed);
    // The scene is destroyed while the display is still live, and the window is gone by the end of
    // the run.
    EXPECT_TRUE(CountingScene::displayLiveAtDestruction);
    EXPECT_TRUE(machine().messageBoxes.empty());
}

// A scene whose clean-up fails, as a recording that cannot be stored does.
class FailingCleanUpScene : public TScene {
public:
    using TScene::TScene;
    // noexcept(false) lets the error thrown here leave the destructor; it is raised each time the
    // scene is destroyed.
    ~FailingCleanUpScene() noexcept(false) override { RaiseError("\nClean-up failed"); }
    int frame() override { return 0; }
};

TEST_F(ApplicationTest, AFailureInASceneCleanUpReachesTheEntryPoint) {
    Script(machine(), [this](int pass) {
        if (pass == 1) new FailingCleanUpScene(*shell.application);
        if (pass == 3) machine().tap(vk::F12);
    });
    // The error reaches the entry point, which returns 1, shows the text in exactly one message
    // box and writes it to the log.
    EXPECT_EQ(RunGame(), 1);
    ASSERT_EQ(machine().messageBoxes.size(), 1u);
    EXPECT_EQ(machine().messageBoxes[0].text, "\nClean-up failed");
    EXPECT_NE(game->log().find("Clean-up failed"), std::string::npos);
}

// Flushes the keyboard in its second frame while the quit command waits in
// the queue; it must live on until its frame is over.
class FlushingScene : public TScene {
public:
    // destroyed is static so the test can read it after the scene is gone; the constructor clears
    // it for each run.
    explicit FlushingScene(TApplication& application) : TScene(application) { destroyed = false; }
    ~FlushingScene() noexcept(false) override { destroyed = true; }
    int frame() override {
        // Only the second frame acts; every other frame does nothing.
        if (++frames != 2) return 0;
        auto& machine = dynamic_cast<platform::HeadlessPlatform&>(platform::Get());
        machine.press(vk::Up);
        machine.postMessage(platform::Message{shell.window, platform::MsgCommand, CommandShutdown, 0});
        // FlushInput waits while a key is held, and Up is let go only by the script from pass 3,
        // while the shutdown command already waits in the queue.
        FlushInput();
        // Holds only if the scene survived the flush and its frame count is still 2.
        aliveAfterFlush = !destroyed && frames == 2;
        return 0;
    }
    int frames = 0;
    static bool destroyed;
    static bool aliveAfterFlush;
};
bool FlushingScene::destroyed = false;
bool FlushingScene::aliveAfterFlush = false;

TEST_F(ApplicationTest, TheQuitCommandWaitsUntilTheFrameThatFlushesTheKeysIsOver) {
    Script(machine(), [this](int pass) {
        if (pass == 1) new FlushingScene(*shell.application);
        if (pass > 2) machine().release(vk::Up);
    });
    // The shutdown command ends the game with 0 once the flushing frame has finished.
    EXPECT_EQ(RunGame(), 0);
    EXPECT_TRUE(FlushingScene::aliveAfterFlush);
    EXPECT_TRUE(FlushingScene::destroyed);
    EXPECT_EQ(machine().window(), 0u);
}

TEST_F(ApplicationTest, ViewSizeIsWrittenBackAtTheEnd) {
    run([&](int pass) {
        // A view size changed during play is written as Win=12 when the game ends; no Brightness
        // line appears because brightness never changed.
        if (pass == 2) config.viewSize = 12;
        return pass == 2;
    });
    EXPECT_EQ(game->settings(), "[Zt]\nInstall=12\nVideo=1\nWin=12\n");
}

TEST_F(ApplicationTest, PrintScreenSavesNumberedScreenshots) {
    run([&](int pass) {
        if (pass == 2 || pass == 3) machine().tap(vk::PrintScreen);
        return pass == 4;
    });
    // Video=1: 320 x 240 pixels, three bytes each, after 1078 bytes of headers.
    for (const char* name : {"zt-0.bmp", "zt-1.bmp"}) {
        auto path = game->folder() / "BMP" / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        // Worked: 320 * 240 * 3 = 230400 pixel bytes, plus 1078, is 231478 bytes per file.
        EXPECT_EQ(std::filesystem::file_size(path), 320u * 240u * 3u + 1078u);
    }
}

// A screenshot that cannot be written says so on the status line; the game
// goes on to its own end.
TEST_F(ApplicationTest, AScreenshotThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A status report that records only messages, so the screenshot failure's text can be checked;
    // every other setter is ignored.
    struct Said : StatusReport {
        void setMessage(const char* text) override { messages.emplace_back(text); }
        void setHealth(int16_t) override {}
        void setAmmunition(int16_t) override {}
        void setMaximumHealth(int16_t) override {}
        void setMaximumReserve(int16_t) override {}
        void setKeys(int16_t) override {}
        void setTreasure(int16_t) override {}
        void setWeaponSlot(int16_t) override {}
        std::vector<std::string> messages;
    } said;
    std::filesystem::remove_all(game->folder() / "BMP");
    // A plain file named BMP stops the screenshot folder from being made.
    zttest::WriteFile(game->folder() / "BMP", "not a folder");
    int passes = 0;
    EXPECT_EQ(run([&](int pass) {
                  if (pass == 1) objects.statusReport = &said;
                  if (pass == 2) machine().tap(vk::PrintScreen);
                  passes = pass;
                  return pass == 4;
              }),
              0);
    // said lives in this function, so the global pointer is cleared before it goes out of scope.
    objects.statusReport = nullptr;
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(said.messages, std::vector<std::string>{"Cannot save the screenshot"});
    EXPECT_TRUE(machine().messageBoxes.empty());
}

}  // namespace
