#include "shell/Input.h"

#include "platform/Keys.h"
#include "platform/Platform.h"
#include "shell/Application.h"
#include "shell/Commands.h"
#include "shell/Stopwatch.h"

InputState input;

namespace {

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

uint32_t ReadMovement(platform::Platform& keys) {
    uint32_t word = 0;
    if (keys.keyHeld(vk::Comma)) word |= cmd::StrafeLeft;
    if (keys.keyHeld(vk::Period)) word |= cmd::StrafeRight;
    if (keys.keyHeld(vk::Alt)) {
        if (keys.keyHeld(vk::Left)) word |= cmd::StrafeLeft;
        if (keys.keyHeld(vk::Right)) word |= cmd::StrafeRight;
    } else {
        if (keys.keyHeld(vk::Left)) word |= cmd::TurnLeft;
        if (keys.keyHeld(vk::Right)) word |= cmd::TurnRight;
    }
    if (keys.keyHeld(vk::Up)) word |= cmd::Forward;
    if (keys.keyHeld(vk::Down)) word |= cmd::Back;
    if (keys.keyHeld(vk::Control)) word |= cmd::Fire;
    if (keys.keyQueued(vk::Return)) word |= cmd::Use;
    if (keys.keyHeld(vk::PageUp)) word |= cmd::LookUp;
    if (keys.keyHeld(vk::PageDown)) word |= cmd::LookDown;
    if (keys.keyHeld(vk::Home)) word |= cmd::CentreView;
    return word;
}

uint32_t ReadRun(platform::Platform& keys) {
    bool capsLock = keys.keyQueued(vk::CapsLock);
    if (!keys.keyHeld(vk::Shift) && !capsLock) {
        input.runLock = 0;
        return 0;
    }
    if (keys.keyQueued(vk::Shift)) input.runLock = 2;
    if (keys.keyQueued(vk::CapsLock)) input.runLock = 1;
    return cmd::Run;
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

}  // namespace

uint32_t ReadCommands() {
    auto& keys = platform::Get();
    bool cheat = keys.keyHeld(CheatKey);
    uint32_t word = 0;
    if (ReadDigit(keys, cheat, word)) return word;
    word |= ReadMovement(keys);
    word |= ReadRun(keys);
    if (keys.keyQueued(vk::Escape)) word |= cmd::Exit;
    word |= ReadViewSize();
    if (keys.keyHeld('D') && input.showFrameRate != nullptr) input.showFrameRate();
    if (keys.keyHeld('R')) word |= cmd::Return;
    if (keys.keyHeld(vk::F1)) word |= cmd::Help;
    if (keys.keyHeld('P')) word |= cmd::Pause;
    return word;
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
        uint32_t word = ReadCommands();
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
