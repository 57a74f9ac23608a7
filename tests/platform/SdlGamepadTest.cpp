// A game controller as SDL's virtual joystick (a standard layout, which SDL
// maps as a game controller), on SDL's dummy video driver: its buttons,
// triggers and sticks reach the command word through the key bindings,
// the right stick turns through the mouse's path, and it drives the real
// game from the title through a new game into a walk.

#include <cstdlib>

#include "game/GameFlow.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "platform/Keys.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Commands.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Startup.h"
#include "support/FixtureRoot.h"
#include "support/TestSupport.h"
#include "game/StatusDisplay.h"

namespace {

intptr_t IgnoreMessages(const platform::Message&) { return 0; }

// A virtual controller plugged into the machine.
class VirtualPad {
public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        stick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    ~VirtualPad() {
        if (stick_ != nullptr) SDL_JoystickClose(stick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    bool plugged() const { return stick_ != nullptr; }
    void button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(stick_, button, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(stick_, axis, value); }

private:
    int index_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

// SDL hands controller events only to a window in front, and a window of
// the dummy driver never is: the tests let them through regardless.
void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

class SdlGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseDummyDrivers();
        input.reset();
        auto owned = std::make_unique<platform::SdlPlatform>();
        machine = owned.get();
        platform::Install(std::move(owned));
        ASSERT_NE(machine->createWindow("Zt", IgnoreMessages, nullptr), 0);
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->plugged()) << SDL_GetError();
        settle();
    }
    void TearDown() override {
        pad.reset();
        platform::Install(nullptr);
    }
    // Lets SDL see the controller's state and the machine take its events.
    void settle() {
        SDL_JoystickUpdate();
        platform::Message message;
        while (machine->getMessage(message)) {
        }
    }
    platform::SdlPlatform* machine = nullptr;
    std::unique_ptr<VirtualPad> pad;
};

TEST_F(SdlGamepadTest, ButtonsTriggersAndSticksGiveTheirCommands) {
    struct Case {
        const char* what;
        std::vector<SDL_GameControllerButton> buttons;
        std::vector<std::pair<SDL_GameControllerAxis, int16_t>> axes;
        uint32_t word;
    };
    const Case cases[] = {
        {"left stick up", {}, {{SDL_CONTROLLER_AXIS_LEFTY, -32767}}, cmd::Forward},
        {"left stick down and left", {}, {{SDL_CONTROLLER_AXIS_LEFTY, 30000}, {SDL_CONTROLLER_AXIS_LEFTX, -30000}},
         cmd::Back | cmd::StrafeLeft},
        {"left stick less than half way", {}, {{SDL_CONTROLLER_AXIS_LEFTY, -12000}}, 0},
        {"pad up and right", {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {}, cmd::Forward | cmd::StrafeRight},
        {"right trigger", {}, {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767}}, cmd::Fire},
        {"left trigger", {}, {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767}}, cmd::Use},
        {"A", {SDL_CONTROLLER_BUTTON_A}, {}, cmd::Use},
        {"Start", {SDL_CONTROLLER_BUTTON_START}, {}, cmd::Exit},
        {"Back", {SDL_CONTROLLER_BUTTON_BACK}, {}, cmd::Map},
        {"right stick up", {}, {{SDL_CONTROLLER_AXIS_RIGHTY, -32767}}, cmd::LookUp},
        {"left shoulder", {SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {}, cmd::Run},
    };
    for (const Case& c : cases) {
        for (const auto button : c.buttons) pad->button(button, true);
        for (const auto& [axis, value] : c.axes) pad->axis(axis, value);
        settle();
        EXPECT_EQ(ReadCommands(), c.word) << c.what;
        for (const auto button : c.buttons) pad->button(button, false);
        for (const auto& [axis, value] : c.axes) pad->axis(axis, 0);
        settle();
        machine->clearQueuedKeys();
        input.runLock = 0;
        EXPECT_EQ(ReadCommands(), 0u) << c.what << " let go";
    }
}

// The right stick pushed sideways moves as the mouse would: the player
// turns by the mouse's amounts, further the longer and harder it is pushed;
// also with the mouse itself turned off.
TEST_F(SdlGamepadTest, TheRightStickTurnsThroughTheMousesPath) {
    input.mouseOn = false;
    SteerByMouse(true);
    int32_t dx = 0, dy = 0;
    machine->takeMouseMotion(dx, dy);
    pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    settle();
    machine->takeMouseMotion(dx, dy);
    SDL_Delay(60);
    settle();
    EXPECT_EQ(ReadCommands(), cmd::MouseMovement | cmd::TurnRight);
    const MouseAmounts full = TakeMouseAmounts();
    EXPECT_GE(full.turn, 6);  // 1800 counts a second: about 11 degrees in 60 ms at speed 10
    EXPECT_LE(full.turn, 40);
    pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, -3000);  // inside the dead zone
    settle();
    machine->takeMouseMotion(dx, dy);
    SDL_Delay(60);
    EXPECT_EQ(ReadCommands(), 0u);
}

// The real game, driven by the controller alone.
class PadPlayer : public platform::SdlPlatform {
public:
    explicit PadPlayer(std::string folder) : folder_(std::move(folder)) {}
    std::string programPath() override { return folder_ + "Zt"; }

    bool plugged = false;
    bool reachedLevel = false;
    int32_t startZ = 0, endZ = 0;
    int16_t startHeading = 0, endHeading = 0;

protected:
    void pollEvents() override {
        step();
        SdlPlatform::pollEvents();
        SDL_JoystickUpdate();
    }

private:
    // Waits `ms` in the current stage, then does its action and moves on.
    bool after(uint32_t ms) {
        const uint32_t now = tickCountMs();
        if (stageStart_ == 0) stageStart_ = now;
        if (now - stageStart_ < ms) return false;
        stageStart_ = 0;
        ++stage_;
        return true;
    }
    void tap(SDL_GameControllerButton button) {
        pad->button(button, true);
        SDL_JoystickUpdate();
        SdlPlatform::pollEvents();
        pad->button(button, false);
    }
    void step() {
        if (pad == nullptr && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
            pad = std::make_unique<VirtualPad>();  // plugged in while the game runs
            plugged = pad->plugged();
        }
        if (pad == nullptr || !plugged) return;
        const bool playing = game.gameState == GameStatePlay && objects.player != nullptr &&
                             status.promptState == PromptNone;
        switch (stage_) {
            case 0: if (shell.currentScene != nullptr && after(800)) tap(SDL_CONTROLLER_BUTTON_START); break;
            case 1: if (after(800)) tap(SDL_CONTROLLER_BUTTON_A); break;
            case 2: if (status.promptState == PromptWaiting && after(500)) tap(SDL_CONTROLLER_BUTTON_A); break;
            case 3:
                if (playing && after(300)) {
                    reachedLevel = game.levelNumber == 1;
                    startZ = objects.player->placement.z;
                    startHeading = objects.player->placement.heading;
                    pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
                    pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000);
                }
                break;
            case 4:
                if (after(1200)) {
                    pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
                    pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
                    endZ = objects.player != nullptr ? objects.player->placement.z : startZ;
                    endHeading = objects.player != nullptr ? objects.player->placement.heading : startHeading;
                    postMessage(platform::Message{shell.window, platform::MsgClose, 0, 0});
                }
                break;
            default: break;
        }
        if (tickCountMs() - begun_ > 30000) postMessage(platform::Message{shell.window, platform::MsgClose, 0, 0});
    }

    std::unique_ptr<VirtualPad> pad;  // let go before the machine quits SDL
    std::string folder_;
    int stage_ = 0;
    uint32_t stageStart_ = 0;
    uint32_t begun_ = tickCountMs();
};

TEST(SdlGamepadGameTest, TheControllerStartsANewGameAndWalks) {
    UseDummyDrivers();
    zttest::TempDir folder, runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    zttest::LinkGeneratedData(folder.path(), ZT_GAME_ROOT);
    zttest::WriteFile(folder.path() / "data" / "Zt.ini",
                      "[Zt]\nInstall=12\nVideo=0\nQuality=0\nWin=32\nMaxLevel=5\nMaxDemo=2\nSmooth=0\n");
    zttest::ResetGameState();
    auto owned = std::make_unique<PadPlayer>(folder.folder());
    PadPlayer& player = *owned;
    platform::Install(std::move(owned));
    EXPECT_EQ(RunGame(), 0);
    ASSERT_TRUE(player.plugged) << SDL_GetError();
    EXPECT_TRUE(player.reachedLevel) << "a new game from the title by Start and A";
    EXPECT_NE(player.endZ, player.startZ) << "the left stick walked";
    EXPECT_NE(player.endHeading, player.startHeading) << "the right stick turned";
    platform::Install(nullptr);
}

}  // namespace
