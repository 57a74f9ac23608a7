#pragma once
// The keyboard, the mouse's buttons and a game controller, polled once per
// frame into the command word through the key bindings; and the mouse (and
// the controller's right stick) steering the player while a level is
// played: its motion becomes the mouse-movement bit with the step's turn
// and walk amounts.

#include <cstdint>

#include "shell/FixedKeys.h"
#include "shell/KeyBindings.h"

// The turn (degrees) and walk (units) of one step by the mouse, both 0 or
// more: the word's direction bits say which way.
// The most one step turns or walks by the mouse: half a turn, a run.
inline constexpr int16_t MouseTurnLimit = 180;
inline constexpr int16_t MouseWalkLimit = 240;

struct MouseAmounts {
    int16_t turn = 0;
    int16_t move = 0;
    bool operator==(const MouseAmounts&) const = default;
};

struct InputState {
    uint8_t released[256] = {};  // KeyReleased's memory per key
    int32_t runLock = 0;         // 0 walk, 2 Shift held, 1 Caps Lock on
    KeyBindings bindings = DefaultBindings();
    bool mouseOn = true;         // "Mouse"
    int32_t mouseSpeed = 10;     // "MouseSpeed": hundredths of a degree a count
    bool steering = false;       // a played level takes the mouse's motion
    int32_t turnHundredths = 0;  // motion not yet made into whole degrees
    int32_t moveHundredths = 0;  // and units
    MouseAmounts amounts;        // of the latest word that has the mouse bit
    // What the cheat digits and the frame-rate key reach in the running
    // game; unset while no level is played.
    void (*cheat)(int digit) = nullptr;
    void (*showFrameRate)() = nullptr;

    void reset() { *this = InputState{}; }
};

extern InputState input;

uint32_t ReadCommands();
// The word for a menu, a prompt or the help: Enter, Escape and the arrows
// give there what they always do whatever the bindings say (Enter use,
// Escape exit, Up forward, Down back, Left and Right turn), and nothing a
// binding gives them; the other keys give their commands.
uint32_t ReadMenuCommands();
// Whether any key, mouse button or controller button is down or was
// pressed since the last look, bound to a command or not (the title and a
// replay give way to any of them).
bool AnyKeyPressed();
// Whether any key, mouse button or controller button went down since the
// last look or flush, bound to a command or not (the title and a replay
// give way to any of them); the keys that act anywhere (Print Screen,
// Backspace, F10 to F12) do not count.
bool AnyKeyPressed();
// The amounts of the latest word with the mouse bit, taken once.
MouseAmounts TakeMouseAmounts();
// Whether the mouse steers now (a played level): captured (hidden and held
// in the window) while it does, unless the mouse is off, free otherwise.
// The machine drops the motion of a free mouse; a controller's right stick
// steers whether the mouse is on or off.
void SteerByMouse(bool on);
// True exactly once per press, when the key has come up.
bool KeyReleased(int key);
// The map zoom keys pressed since the last look: 1 nearer, -1 farther,
// 0 for neither or both.
int32_t ReadMapZoom();
// Whether a key of the command went down since it was last asked.
bool CommandWentDown(Bound command);
// Clears the queued key state and waits, at most three seconds, until
// every key is up (the map key aside), keeping the window responsive.
void FlushInput();
