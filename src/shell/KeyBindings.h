#pragma once
// Which keys give which command. Every command has today's keys unless the
// settings file's [Keys] section gives it a line of its own: a comma-
// separated list of key names ("Forward=Up,W"; see platform/KeyNames.h).
// The mouse's buttons and a game controller's buttons and sticks are keys
// too, and have their defaults beside the keyboard's.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProfileSnapshot.h"

enum class Bound : int32_t {
    Forward, Back, TurnLeft, TurnRight, StepLeft, StepRight, Strafe, Run, Fire, Use,
    LookUp, LookDown, LookAhead, Map, Pause, Exit, FullScreen, MapZoomIn, MapZoomOut, QuickSave, QuickLoad, SaveScreen,
};
inline constexpr int32_t BoundCount = static_cast<int32_t>(Bound::SaveScreen) + 1;

struct KeyBindings {
    std::array<std::vector<int>, BoundCount> keys;
    const std::vector<int>& operator[](Bound command) const { return keys[static_cast<size_t>(command)]; }
    std::vector<int>& operator[](Bound command) { return keys[static_cast<size_t>(command)]; }
    bool operator==(const KeyBindings&) const = default;
};

// The command's name in the [Keys] section ("Forward", "StepLeft", ...).
const char* BoundName(Bound command);

KeyBindings DefaultBindings();

// The keys of a line's value; none when a name is not a key's (`unknown`
// is then that name). Blanks around names are ignored; an empty value binds
// no key.
std::optional<std::vector<int>> ParseKeyList(const std::string& value, std::string& unknown);

// A list as a line's value: the names joined by commas.
std::string KeyListText(const std::vector<int>& keys);

// A command's keys after the player pressed `key` for it (in the setup
// dialog): the key takes the place of its keyboard keys; its mouse buttons
// and controller keys stay.
std::vector<int> WithKeyboardKey(const std::vector<int>& keys, int key);

// A command's keys after the player added `key` to them (in the setup
// dialog): it follows the keyboard keys, before the mouse buttons and
// controller keys; a key the command has already stays where it is.
std::vector<int> WithAddedKey(const std::vector<int>& keys, int key);

// The bindings without the keys `dropped` picks.
KeyBindings WithoutKeys(KeyBindings bindings, bool (*dropped)(int key));

// The bindings without the mouse's buttons (the mouse turned off).
KeyBindings WithoutMouseButtons(KeyBindings bindings);

// What to do with a line that names a key that does not exist: its
// command, its value and the name.
using RefusedKeyLine = std::function<void(Bound command, const std::string& value, const std::string& unknown)>;

// The bindings of the settings file: a line that names a key that does not
// exist keeps the command's default, and is handed to `refused` if given.
KeyBindings ReadKeyBindings(const platform::ProfileSnapshot& settings, const RefusedKeyLine& refused = {});
