/*
 * Turns the [Keys] lines of the settings file into a key list per command and back, and holds the
 * defaults and the edits the setup dialog makes. ReadKeyBindings starts from DefaultBindings and
 * replaces a command's list only when its whole line parses. ParseKeyList splits a line on commas
 * and looks up each trimmed name. Lists keep keyboard keys ahead of mouse buttons and controller
 * keys, and WithKeyboardKey and WithAddedKey both keep that order.
 */
#include "shell/KeyBindings.h"

#include <algorithm>
#include <sstream>

#include "platform/KeyNames.h"
#include "platform/Keys.h"

namespace {

// Indexed by Bound's value, so the names must stay in the enum's order for BoundName to match its
// command.
constexpr const char* Names[BoundCount] = {
    "Forward", "Back",   "TurnLeft", "TurnRight", "StepLeft", "StepRight", "Strafe", "Run",       "Fire",
    "Use",     "LookUp", "LookDown", "LookAhead", "Map",      "Pause",     "Exit",   "FullScreen",
    "MapZoomIn", "MapZoomOut", "QuickSave", "QuickLoad", "SaveScreen",
};

// The longest value getString is asked to read from one line.
constexpr size_t LongestLine = 256;

// Strips spaces and tabs at both ends: "  Up \t" gives "Up", and text that is all blanks gives "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsMouseButton(int key) { return key == vk::MouseLeft || key == vk::MouseRight || key == vk::MouseMiddle; }
// Relies on the controller codes running without a gap from PadA to RightStickLeft.
bool IsControllerKey(int key) { return key >= vk::PadA && key <= vk::RightStickLeft; }
// Any key that is neither a mouse button nor a controller key counts as a keyboard key.
bool IsKeyboardKey(int key) { return !IsMouseButton(key) && !IsControllerKey(key); }

}  // namespace

const char* BoundName(Bound command) { return Names[static_cast<size_t>(command)]; }

KeyBindings DefaultBindings() {
    KeyBindings b;
    b[Bound::Forward] = {vk::Up, vk::PadUp, vk::LeftStickUp};
    b[Bound::Back] = {vk::Down, vk::PadDown, vk::LeftStickDown};
    b[Bound::TurnLeft] = {vk::Left};
    b[Bound::TurnRight] = {vk::Right};
    b[Bound::StepLeft] = {vk::Comma, vk::PadLeft, vk::LeftStickLeft};
    b[Bound::StepRight] = {vk::Period, vk::PadRight, vk::LeftStickRight};
    b[Bound::Strafe] = {vk::Alt};
    b[Bound::Run] = {vk::Shift, vk::PadLeftShoulder};
    b[Bound::Fire] = {vk::Control, vk::MouseLeft, vk::PadRightTrigger};
    b[Bound::Use] = {vk::Return, vk::MouseRight, vk::PadLeftTrigger, vk::PadA};
    b[Bound::LookUp] = {vk::PageUp, vk::RightStickUp};
    b[Bound::LookDown] = {vk::PageDown, vk::RightStickDown};
    b[Bound::LookAhead] = {vk::Home, vk::PadRightStick};
    b[Bound::Map] = {vk::Tab, vk::PadBack};
    b[Bound::Pause] = {'P'};
    b[Bound::Exit] = {vk::Escape, vk::PadStart};
    b[Bound::FullScreen] = {vk::F10};
    b[Bound::MapZoomIn] = {'Z'};
    b[Bound::MapZoomOut] = {'X'};
    b[Bound::QuickSave] = {vk::F6};
    b[Bound::QuickLoad] = {vk::F9};
    b[Bound::SaveScreen] = {vk::F2};
    return b;
}

std::optional<std::vector<int>> ParseKeyList(const std::string& value, std::string& unknown) {
    std::vector<int> keys;
    // A blank value gives an empty list rather than a refusal, so a line can leave a command with
    // no key.
    if (Trimmed(value).empty()) return keys;
    std::istringstream names(value);
    for (std::string name; std::getline(names, name, ',');) {
        name = Trimmed(name);
        const int key = KeyOfName(name);
        // 0 marks a name that no key has; the first such name is reported and the whole line is
        // refused, not just that name.
        if (key == 0) {
            unknown = name;
            return std::nullopt;
        }
        keys.push_back(key);
    }
    return keys;
}

std::string KeyListText(const std::vector<int>& keys) {
    std::string text;
    // Example: {Up, W} gives "Up,W"; an empty list gives "".
    for (const int key : keys) text += (text.empty() ? "" : ",") + NameOfKey(key);
    return text;
}

std::vector<int> WithKeyboardKey(const std::vector<int>& keys, int key) {
    // The new key goes first and every keyboard key is dropped: {Up, PadUp} with W gives {W,
    // PadUp}; pressing PadUp itself gives {PadUp} once, not twice.
    std::vector<int> result{key};
    for (const int kept : keys)
        if (!IsKeyboardKey(kept) && kept != key) result.push_back(kept);
    return result;
}

std::vector<int> WithAddedKey(const std::vector<int>& keys, int key) {
    std::vector<int> result = keys;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return result;
    // The key is inserted before the first non-keyboard key, or at the end when there is none:
    // {Up, PadUp} plus W gives {Up, W, PadUp}.
    const auto pastKeyboard = std::find_if(result.begin(), result.end(), [](int kept) { return !IsKeyboardKey(kept); });
    result.insert(pastKeyboard, key);
    return result;
}

KeyBindings WithoutKeys(KeyBindings bindings, bool (*dropped)(int key)) {
    // The bindings come by value, so the caller's copy keeps every key.
    for (std::vector<int>& keys : bindings.keys) std::erase_if(keys, dropped);
    return bindings;
}

KeyBindings WithoutMouseButtons(KeyBindings bindings) { return WithoutKeys(std::move(bindings), IsMouseButton); }

KeyBindings ReadKeyBindings(const platform::ProfileSnapshot& settings, const RefusedKeyLine& refused) {
    KeyBindings bindings = DefaultBindings();
    for (int32_t i = 0; i < BoundCount; ++i) {
        const Bound command = static_cast<Bound>(i);
        // A value read from one line never holds a newline, so getting this back means the command
        // has no line.
        const char* absent = "\n";  // no value a line can have
        const std::string value = settings.getString("Keys", BoundName(command), absent, LongestLine);
        if (value == absent) continue;
        std::string unknown;
        // A refused line keeps the default already in place; refused is called only when the
        // caller gave one.
        if (const std::optional<std::vector<int>> keys = ParseKeyList(value, unknown))
            bindings[command] = *keys;
        else if (refused)
            refused(command, value, unknown);
    }
    return bindings;
}
