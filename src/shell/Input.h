#pragma once
// The keyboard, polled once per frame into the command word.

#include <cstdint>

// The cheat letter: held with 1 it sets the whole-map flag, with 2 it
// restores the player's health.
constexpr int CheatKey = 'G';

struct InputState {
    uint8_t released[256] = {};  // KeyReleased's memory per key
    int32_t runLock = 0;         // 0 walk, 2 Shift held, 1 Caps Lock on
    // What the cheat digits and the frame-rate key reach in the running
    // game; unset while no level is played.
    void (*cheat)(int digit) = nullptr;
    void (*showFrameRate)() = nullptr;

    void reset() { *this = InputState{}; }
};

extern InputState input;

uint32_t ReadCommands();
// True exactly once per press, when the key has come up.
bool KeyReleased(int key);
// Clears the queued key state and waits, at most three seconds, until
// every key is up, keeping the window responsive.
void FlushInput();
