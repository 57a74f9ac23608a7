#include "shell/Input.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>

#include "platform/Keys.h"
#include "platform/Platform.h"
#include "shell/Application.h"
#include "shell/Commands.h"
#include "shell/Stopwatch.h"

InputState input;

namespace {

// A degree of mouse turn is worth this many units of mouse walk: the
// player's full walk (120 units a step) is as far a push as its full turn
// by the keys (nine degrees a step) is a sideways one.
constexpr int32_t MouseWalkPerDegree = 13;

// Digits 0..9: the first one held selects a weapon, or with the cheat key
// runs a cheat. Returns true when a digit decided the word.
bool ReadDigit(platform::Platform& keys, bool cheat, uint32_t& word) {
    for (int digit = 0; digit <= 9; ++digit) {
        if (!keys.keyHeld('0' + digit)) continue;
        if (cheat) {
            if ((digit == 1 || digit == 2) && input.cheat != nullptr) input.cheat(digit);
            word = 0;
        } else {
            word = cmd::Weapon + static_cast<uint32_t>(digit);
        }
        return true;
    }
    return false;
}

bool Held(platform::Platform& keys, const KeyBindings& bindings, Bound command) {
    for (const int key : bindings[command])
        if (keys.keyHeld(key)) return true;
    return false;
}

// Whether a key of the command went down since it was last asked; every
// key's note is taken.
bool WentDown(platform::Platform& keys, const KeyBindings& bindings, Bound command) {
    bool any = false;
    for (const int key : bindings[command]) any = keys.keyWentDown(key) || any;
    return any;
}

bool Queued(platform::Platform& keys, const KeyBindings& bindings, Bound command) {
    for (const int key : bindings[command])
        if (keys.keyQueued(key)) return true;
    return false;
}

uint32_t ReadMovement(platform::Platform& keys, const KeyBindings& bindings) {
    uint32_t word = 0;
    if (Held(keys, bindings, Bound::StepLeft)) word |= cmd::StrafeLeft;
    if (Held(keys, bindings, Bound::StepRight)) word |= cmd::StrafeRight;
    if (Held(keys, bindings, Bound::Strafe)) {
        if (Held(keys, bindings, Bound::TurnLeft)) word |= cmd::StrafeLeft;
        if (Held(keys, bindings, Bound::TurnRight)) word |= cmd::StrafeRight;
    } else {
        if (Held(keys, bindings, Bound::TurnLeft)) word |= cmd::TurnLeft;
        if (Held(keys, bindings, Bound::TurnRight)) word |= cmd::TurnRight;
    }
    if (Held(keys, bindings, Bound::Forward)) word |= cmd::Forward;
    if (Held(keys, bindings, Bound::Back)) word |= cmd::Back;
    if (Held(keys, bindings, Bound::Fire)) word |= cmd::Fire;
    if (Queued(keys, bindings, Bound::Use)) word |= cmd::Use;
    if (Held(keys, bindings, Bound::LookUp)) word |= cmd::LookUp;
    if (Held(keys, bindings, Bound::LookDown)) word |= cmd::LookDown;
    if (Held(keys, bindings, Bound::LookAhead)) word |= cmd::CentreView;
    if (Held(keys, bindings, Bound::Map)) word |= cmd::Map;
    return word;
}

uint32_t ReadRun(platform::Platform& keys, const KeyBindings& bindings) {
    bool capsLock = keys.keyQueued(RunLockKey);
    if (!Held(keys, bindings, Bound::Run) && !capsLock) {
        input.runLock = 0;
        return 0;
    }
    if (Queued(keys, bindings, Bound::Run)) input.runLock = 2;
    if (keys.keyQueued(RunLockKey)) input.runLock = 1;
    return cmd::Run;
}

// Whole amounts out of the motion gathered so far; the rest waits for the
// next step, so slow motion turns too.
int32_t WholeAmount(int32_t& hundredths, int32_t limit) {
    const int32_t whole = hundredths / 100;
    hundredths -= whole * 100;
    return std::clamp(whole, -limit, limit);
}

// The mouse's motion since the last word: the mouse bit with the direction
// bits of its turn (right to the right) and walk (away from the player
// forward), and the amounts kept for the step.
uint32_t ReadMouse(platform::Platform& machine) {
    int32_t dx = 0, dy = 0;
    machine.takeMouseMotion(dx, dy);
    if (!input.steering) return 0;
    constexpr int32_t Farthest = 1000000;  // counts in one step: far past every limit
    input.turnHundredths += std::clamp(dx, -Farthest, Farthest) * input.mouseSpeed;
    input.moveHundredths -= std::clamp(dy, -Farthest, Farthest) * input.mouseSpeed * MouseWalkPerDegree;
    const int32_t turn = WholeAmount(input.turnHundredths, MouseTurnLimit);
    const int32_t move = WholeAmount(input.moveHundredths, MouseWalkLimit);
    if (turn == 0 && move == 0) return 0;
    input.amounts = {static_cast<int16_t>(std::abs(turn)), static_cast<int16_t>(std::abs(move))};
    uint32_t word = cmd::MouseMovement;
    if (turn != 0) word |= turn > 0 ? cmd::TurnRight : cmd::TurnLeft;
    if (move != 0) word |= move > 0 ? cmd::ForwardAlt : cmd::Back;
    return word;
}

uint32_t ReadViewSize() {
    uint32_t word = 0;
    if (KeyReleased(vk::Add) || KeyReleased(vk::Equals)) word |= cmd::Bigger;
    if (KeyReleased(vk::Subtract) || KeyReleased(vk::Minus)) word |= cmd::Smaller;
    return word;
}

// The quit message, the shutdown command or a close from outside.
bool EndsTheGame(const platform::Message& message) {
    return message.id == platform::MsgQuit || message.id == platform::MsgClose ||
           (message.id == platform::MsgCommand && message.wParam == CommandShutdown);
}

// The word the bindings give, with the keys every screen reads the same.
uint32_t ReadBoundCommands(const KeyBindings& bindings) {
    auto& keys = platform::Get();
    bool cheat = keys.keyHeld(CheatKey);
    uint32_t word = 0;
    if (ReadDigit(keys, cheat, word)) return word;
    word |= ReadMovement(keys, bindings);
    word |= ReadMouse(keys);
    word |= ReadRun(keys, bindings);
    if (Queued(keys, bindings, Bound::Exit)) word |= cmd::Exit;
    word |= ReadViewSize();
    if (keys.keyHeld(FrameRateKey) && input.showFrameRate != nullptr) input.showFrameRate();
    if (keys.keyHeld(TitleKey)) word |= cmd::Return;
    if (keys.keyHeld(HelpKey)) word |= cmd::Help;
    if (Held(keys, bindings, Bound::Pause)) word |= cmd::Pause;
    return word;
}

// The keys a menu, a prompt and the help read themselves, and what each
// gives there whatever it is bound to: Enter uses, Escape leaves, the
// arrows move the selection.
struct MenuKey {
    int key;
    uint32_t command;
    bool queued;  // a press counts once; else while the key is held
};
constexpr MenuKey MenuKeys[] = {
    {vk::Return, cmd::Use, true},   {vk::Escape, cmd::Exit, true},     {vk::Up, cmd::Forward, false},
    {vk::Down, cmd::Back, false},   {vk::Left, cmd::TurnLeft, false},  {vk::Right, cmd::TurnRight, false},
};

bool IsMenuKey(int key) {
    return std::any_of(std::begin(MenuKeys), std::end(MenuKeys), [key](const MenuKey& m) { return m.key == key; });
}

}  // namespace

uint32_t ReadCommands() { return ReadBoundCommands(input.bindings); }

uint32_t ReadMenuCommands() {
    auto& keys = platform::Get();
    uint32_t word = ReadBoundCommands(WithoutKeys(input.bindings, IsMenuKey));
    for (const MenuKey& m : MenuKeys)
        if (m.queued ? keys.keyQueued(m.key) : keys.keyHeld(m.key)) word |= m.command;
    return word;
}

bool AnyKeyPressed() {
    constexpr int ActAnywhere[] = {ScreenshotKey, StatusDisplayKey, vk::F10, BrightnessKey, QuitKey};
    auto& keys = platform::Get();
    bool any = false;
    for (int key = 1; key < 256; ++key) {
        const bool down = keys.keyWentDown(key);  // every key's note is taken
        any = any || (down && std::find(std::begin(ActAnywhere), std::end(ActAnywhere), key) == std::end(ActAnywhere));
    }
    return any;
}

MouseAmounts TakeMouseAmounts() {
    const MouseAmounts taken = input.amounts;
    input.amounts = {};
    return taken;
}

void SteerByMouse(bool on) {
    if (on == input.steering) return;
    input.steering = on;
    input.turnHundredths = input.moveHundredths = 0;
    platform::Get().captureMouse(on && input.mouseOn);
}

bool KeyReleased(int key) {
    if (key < 0 || key > 255) return false;
    if (platform::Get().keyHeld(key)) {
        input.released[key] = 1;
        return false;
    }
    if (input.released[key] == 1) {
        input.released[key] = 0;
        return true;
    }
    return false;
}

void FlushInput() {
    auto& machine = platform::Get();
    machine.clearQueuedKeys();
    TStopwatch watch;
    watch.start();
    for (;;) {
        // The map key may stay down: it gives nothing a flush guards against.
        uint32_t word = ReadCommands() & ~cmd::Map;
        if (word == 0 || (word & cmd::MouseMovement) != 0) break;
        platform::Message message;
        if (machine.getMessage(message)) {
            if (EndsTheGame(message)) {
                // Leave it for the message loop: the scene whose frame is
                // running below must not be destroyed from here.
                machine.postMessage(message);
                break;
            }
            machine.dispatch(message);
        } else {
            machine.sleepMs(1);
        }
        if (watch.elapsed() > 3000) break;
    }
    watch.stop();
}

bool CommandWentDown(Bound command) { return WentDown(platform::Get(), input.bindings, command); }

int32_t ReadMapZoom() {
    auto& keys = platform::Get();
    const bool nearer = WentDown(keys, input.bindings, Bound::MapZoomIn);
    const bool farther = WentDown(keys, input.bindings, Bound::MapZoomOut);
    return (nearer ? 1 : 0) - (farther ? 1 : 0);
}
