/*
 * Tests how the shell turns held keys, queued key messages and mouse motion into the command word
 * that ReadCommands returns each frame, and how FlushInput clears pending input. Each test drives
 * a headless machine through press, release, tap and posted messages. processQueue drains the
 * message queue so that queued presses reach the input state before a read. The cheat and
 * frame-rate hooks write to static fields so the tests can see when they ran.
 */
#include "shell/Input.h"

#include "platform/Keys.h"
#include "shell/Commands.h"
#include "support/TestSupport.h"

namespace {

class InputTest : public zttest::HeadlessTest {
protected:
    void processQueue() {
        platform::Message message;
        // The loop body is empty: messages are fetched until the queue is empty.
        while (machine().getMessage(message)) {
        }
    }
    // Static so the captureless hooks set in the tests can reach them.
    static int cheatDigit;
    static int frameRateShown;
};

int InputTest::cheatDigit = -1;
int InputTest::frameRateShown = 0;

TEST_F(InputTest, HeldKeysMakeTheCommandWord) {
    struct Case {
        std::vector<int> keys;
        uint32_t word;
    };
    const Case cases[] = {
        {{vk::Up}, cmd::Forward},
        {{vk::Down, vk::Control}, cmd::Back | cmd::Fire},
        {{vk::Left}, cmd::TurnLeft},
        {{vk::Right}, cmd::TurnRight},
        {{vk::LeftAlt, vk::Left}, cmd::StrafeLeft},
        {{vk::RightAlt, vk::Right}, cmd::StrafeRight},
        {{vk::Comma, vk::Period}, cmd::StrafeLeft | cmd::StrafeRight},
        {{vk::PageUp, vk::PageDown, vk::Home}, cmd::LookUp | cmd::LookDown | cmd::CentreView},
        {{'3', vk::Up}, cmd::Weapon + 3},  // a digit decides alone
        {{'0'}, cmd::Weapon},
        {{'5', '2'}, cmd::Weapon + 2},     // the first digit in 0..9 order
        {{'R'}, cmd::Return},
        {{vk::F1, 'P'}, cmd::Help | cmd::Pause},
        {{vk::LeftShift}, cmd::Run},
        {{vk::LeftControl, vk::RightControl}, cmd::Fire},
    };
    for (const Case& c : cases) {
        // Each case starts from reset game state and a new machine, so no key from the previous
        // case is still held.
        zttest::ResetGameState();
        platform::Install(std::make_unique<platform::HeadlessPlatform>());
        auto& keys = static_cast<platform::HeadlessPlatform&>(platform::Get());
        for (int key : c.keys) keys.press(key);
        EXPECT_EQ(ReadCommands(), c.word) << "first key " << c.keys[0];
    }
}

TEST_F(InputTest, CheatKeyRunsCheatsInsteadOfWeapons) {
    input.cheat = [](int digit) { cheatDigit = digit; };
    machine().press(CheatKey);
    machine().press('2');
    // Cleared before each read so that only a cheat run during that read can set it.
    cheatDigit = -1;
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(cheatDigit, 2);
    cheatDigit = -1;
    EXPECT_EQ(ReadCommands(), 0u);  // on every call while held
    EXPECT_EQ(cheatDigit, 2);
    machine().release('2');
    machine().keyHeld('2');
    machine().press('7');
    cheatDigit = -1;
    EXPECT_EQ(ReadCommands(), 0u);
    // Pressing 7 after '2' was let go runs no cheat and gives no weapon command.
    EXPECT_EQ(cheatDigit, -1);
}

TEST_F(InputTest, FrameRateKeyAsksTheStatusDisplay) {
    input.showFrameRate = [] { ++frameRateShown; };
    frameRateShown = 0;
    machine().press('D');
    // D calls the frame-rate hook once and adds no bit to the command word.
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(frameRateShown, 1);
}

TEST_F(InputTest, SizeKeysCountOnRelease) {
    machine().press(vk::Add);
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(ReadCommands(), 0u);  // held: nothing
    machine().release(vk::Add);
    EXPECT_EQ(ReadCommands(), cmd::Bigger);
    EXPECT_EQ(ReadCommands(), 0u);  // exactly once
    machine().tap(vk::Minus);       // pressed and released between two frames
    EXPECT_EQ(ReadCommands(), 0u);
    // A tap inside one frame shows up on the second read after it, not the first.
    EXPECT_EQ(ReadCommands(), cmd::Smaller);
}

TEST_F(InputTest, EnterStaysOnUntilTheNextPressOrAFlush) {
    machine().tap(vk::Return);
    processQueue();
    // A queued Enter stays on across reads until the next Enter turns it off.
    EXPECT_EQ(ReadCommands(), cmd::Use);
    EXPECT_EQ(ReadCommands(), cmd::Use);
    machine().tap(vk::Return);
    processQueue();
    EXPECT_EQ(ReadCommands(), 0u);
    machine().tap(vk::Return);
    processQueue();
    // FlushInput turns a pending Enter off as well.
    FlushInput();
    EXPECT_EQ(ReadCommands(), 0u);
}

TEST_F(InputTest, EscapeQueuedGivesExit) {
    machine().tap(vk::Escape);
    processQueue();
    EXPECT_EQ(ReadCommands(), cmd::Exit);
}

TEST_F(InputTest, RunLockFollowsShiftAndCapsLock) {
    machine().setCapsLockToggle(true);
    EXPECT_EQ(ReadCommands(), cmd::Run);
    EXPECT_EQ(input.runLock, 1);
    machine().press(vk::LeftShift);
    processQueue();
    EXPECT_EQ(ReadCommands(), cmd::Run);
    // Caps Lock on gives runLock 1 even with Shift held; with Caps Lock off and Shift held it
    // becomes 2, and with both off, 0.
    EXPECT_EQ(input.runLock, 1);  // Caps Lock wins
    machine().setCapsLockToggle(false);
    EXPECT_EQ(ReadCommands(), cmd::Run);
    EXPECT_EQ(input.runLock, 2);
    machine().release(vk::LeftShift);
    machine().keyHeld(vk::Shift);
    processQueue();
    machine().clearQueuedKeys();
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(input.runLock, 0);
}

TEST_F(InputTest, FlushWaitsAtMostThreeSecondsForAHeldKey) {
    machine().setClock(5000);
    machine().press(vk::Up);
    FlushInput();
    // Up is never let go, so FlushInput returns only once just over 3000 ms have passed, within 10
    // ms.
    EXPECT_GT(machine().timeMs() - 5000, 3000u);
    EXPECT_LE(machine().timeMs() - 5000, 3010u);
}

TEST_F(InputTest, FlushReturnsWhenTheKeysComeUp) {
    machine().setClock(0);
    machine().press(vk::Up);
    machine().setIdle([](platform::HeadlessPlatform& m) {
        // The idle hook runs as the headless clock advances while FlushInput waits, and it lets Up
        // go at 200 ms.
        if (m.timeMs() >= 200) m.release(vk::Up);
    });
    FlushInput();
    EXPECT_LT(machine().timeMs(), 300u);
}

TEST_F(InputTest, FlushClearsCapsLock) {
    machine().setCapsLockToggle(true);
    FlushInput();
    EXPECT_FALSE(machine().keyQueued(vk::CapsLock));
    EXPECT_EQ(ReadCommands(), 0u);
}

// The mouse steers only while a level takes it: its motion becomes the
// mouse bit with the turn (to the right: turn right) and the walk (away:
// forward) of the step, the rest of a degree kept for the next step.
TEST_F(InputTest, MouseMotionBecomesTheMouseBitAndTheStepsAmounts) {
    struct Case {
        int32_t dx, dy;
        uint32_t word;
        MouseAmounts amounts;
    };
    // At speed 10 a count is a tenth of a degree, and rests carry over: -35 gives 3 and keeps half
    // a degree, so the next -5 makes exactly 1; 4 gives nothing and keeps 0.4, which the next 6
    // makes 1. Walk comes to 13 for 10 counts and 39 for 30, and huge motion is held to the
    // limits.
    const Case cases[] = {
        {100, 0, cmd::MouseMovement | cmd::TurnRight, {10, 0}},  // speed 10: a tenth of a degree a count
        {-35, 0, cmd::MouseMovement | cmd::TurnLeft, {3, 0}},
        {-5, 0, cmd::MouseMovement | cmd::TurnLeft, {1, 0}},      // with the half degree kept
        {0, -10, cmd::MouseMovement | cmd::ForwardAlt, {0, 13}},
        {20, 30, cmd::MouseMovement | cmd::TurnRight | cmd::Back, {2, 39}},
        {4, 0, 0, {}},                                            // less than a degree waits
        {6, 0, cmd::MouseMovement | cmd::TurnRight, {1, 0}},
        {100000, -100000, cmd::MouseMovement | cmd::TurnRight | cmd::ForwardAlt, {MouseTurnLimit, MouseWalkLimit}},
    };
    SteerByMouse(true);
    EXPECT_TRUE(machine().mouseCaptured);
    for (const Case& c : cases) {
        machine().moveMouse(c.dx, c.dy);
        EXPECT_EQ(ReadCommands(), c.word) << c.dx << "," << c.dy;
        EXPECT_EQ(TakeMouseAmounts(), c.amounts) << c.dx << "," << c.dy;
        // The amounts are cleared once taken.
        EXPECT_EQ(TakeMouseAmounts(), MouseAmounts{}) << "taken once";
    }
}

TEST_F(InputTest, AFreeMouseSteersNothingAndItsMotionIsDropped) {
    machine().moveMouse(500, 500);
    EXPECT_EQ(ReadCommands(), 0u);
    SteerByMouse(true);
    // Motion from before steering began is discarded.
    EXPECT_EQ(ReadCommands(), 0u) << "motion while free is gone";
    input.mouseSpeed = 50;
    machine().moveMouse(10, 0);
    EXPECT_EQ(ReadCommands(), cmd::MouseMovement | cmd::TurnRight);
    // At speed 50 a count is half a degree, so 10 counts make 5.
    EXPECT_EQ(TakeMouseAmounts().turn, 5);
    SteerByMouse(false);
    EXPECT_FALSE(machine().mouseCaptured);
    input.mouseOn = false;  // "Mouse=0"
    SteerByMouse(true);
    // With the mouse switched off, asking to steer captures nothing, and motion adds no command.
    EXPECT_FALSE(machine().mouseCaptured);
    machine().moveMouse(100, 0);
    EXPECT_EQ(ReadCommands(), 0u);
}

}  // namespace
