/*
 * Translates between key names and virtual-key numbers. A single letter or digit stands for its
 * own capital or digit. Every other name is looked up in the table without regard to letter case.
 * Both directions take the first table entry that matches.
 */
#include "platform/KeyNames.h"

#include <cctype>
#include <iterator>

#include "platform/Keys.h"

namespace {

struct NamedKey {
    const char* name;
    int key;
};

// Names are matched in this order, and NameOfKey returns the first entry with a given number.
constexpr NamedKey Names[] = {
    {"MouseLeft", vk::MouseLeft},
    {"MouseRight", vk::MouseRight},
    {"MouseMiddle", vk::MouseMiddle},
    {"Backspace", vk::Backspace},
    {"Tab", vk::Tab},
    {"Return", vk::Return},
    {"Shift", vk::Shift},
    {"Control", vk::Control},
    {"Alt", vk::Alt},
    {"Pause", vk::Pause},
    {"CapsLock", vk::CapsLock},
    {"Escape", vk::Escape},
    {"Space", vk::Space},
    {"PageUp", vk::PageUp},
    {"PageDown", vk::PageDown},
    {"End", vk::End},
    {"Home", vk::Home},
    {"Left", vk::Left},
    {"Up", vk::Up},
    {"Right", vk::Right},
    {"Down", vk::Down},
    {"PrintScreen", vk::PrintScreen},
    {"Insert", vk::Insert},
    {"Delete", vk::Delete},
    {"Add", vk::Add},
    {"Subtract", vk::Subtract},
    {"F1", vk::F1},
    {"F2", vk::F2},
    {"F3", vk::F3},
    {"F4", vk::F4},
    {"F5", vk::F5},
    {"F6", vk::F6},
    {"F7", vk::F7},
    {"F8", vk::F8},
    {"F9", vk::F9},
    {"F10", vk::F10},
    {"F11", vk::F11},
    {"F12", vk::F12},
    {"LeftShift", vk::LeftShift},
    {"RightShift", vk::RightShift},
    {"LeftControl", vk::LeftControl},
    {"RightControl", vk::RightControl},
    {"LeftAlt", vk::LeftAlt},
    {"RightAlt", vk::RightAlt},
    {"Equals", vk::Equals},
    {"Comma", vk::Comma},
    {"Minus", vk::Minus},
    {"Period", vk::Period},
    {"PadA", vk::PadA},
    {"PadB", vk::PadB},
    {"PadX", vk::PadX},
    {"PadY", vk::PadY},
    {"PadRightShoulder", vk::PadRightShoulder},
    {"PadLeftShoulder", vk::PadLeftShoulder},
    {"PadLeftTrigger", vk::PadLeftTrigger},
    {"PadRightTrigger", vk::PadRightTrigger},
    {"PadUp", vk::PadUp},
    {"PadDown", vk::PadDown},
    {"PadLeft", vk::PadLeft},
    {"PadRight", vk::PadRight},
    {"PadStart", vk::PadStart},
    {"PadBack", vk::PadBack},
    {"PadLeftStick", vk::PadLeftStick},
    {"PadRightStick", vk::PadRightStick},
    {"LeftStickUp", vk::LeftStickUp},
    {"LeftStickDown", vk::LeftStickDown},
    {"LeftStickRight", vk::LeftStickRight},
    {"LeftStickLeft", vk::LeftStickLeft},
    {"RightStickUp", vk::RightStickUp},
    {"RightStickDown", vk::RightStickDown},
    {"RightStickRight", vk::RightStickRight},
    {"RightStickLeft", vk::RightStickLeft},
};

// The whole name must match: "F1" against "f10" fails because one character is left over.
bool SameName(const char* known, const std::string& name) {
    size_t i = 0;
    for (; known[i] != '\0'; ++i)
        if (i >= name.size() || std::tolower(static_cast<unsigned char>(known[i])) !=
                                    std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    // An empty name never matches, since every known name has at least one character.
    return i == name.size();
}

}  // namespace

int KeyOfName(const std::string& name) {
    // "w" gives 'W'; digits come back unchanged by toupper.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    for (const NamedKey& named : Names)
        if (SameName(named.name, name)) return named.key;
    // Unknown or empty names give 0.
    return 0;
}

std::string NameOfKey(int key) {
    // Only capitals and digits name themselves; a lowercase code falls through to the table and
    // gives "".
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    for (const NamedKey& named : Names)
        if (named.key == key) return named.name;
    return {};
}
